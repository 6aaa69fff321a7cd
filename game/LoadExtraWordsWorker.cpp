#include "game/LoadExtraWordsWorker.h"

#include "levels/LevelData.h"

namespace ZedovIrod {

namespace {
bool IsTrimmed(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\n';
}
}  // namespace

std::string LoadExtraWordsWorker::NormalizeLine(std::string_view line) {
    std::string word;
    word.reserve(line.size());
    for (char c : line)
        if (c != '\r') word += c;
    size_t begin = 0, end = word.size();
    while (begin < end && IsTrimmed(word[begin])) ++begin;
    while (end > begin && IsTrimmed(word[end - 1])) --end;
    return LevelData::ToLower(std::string_view(word).substr(begin, end - begin));
}

void LoadExtraWordsWorker::Begin() {
    allWords = WordSet();
}

void LoadExtraWordsWorker::DoWork() {
    std::string_view text = wordFileContents;
    // A rough count of lines spares the set most of its rehashing.
    allWords.reserve(text.size() / 8 + 1);
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        allWords.insert(NormalizeLine(line));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    Stop();
}

}  // namespace ZedovIrod
