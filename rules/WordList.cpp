/*
 * Holds a word list as one packed string of sorted, distinct words with a table of offsets, and
 * looks words up by binary search. Both ways of building one gather the words in a temporary
 * buffer as pairs of offset and length, then let Pack sort, deduplicate and copy them. Lookups
 * compare exact bytes, so a word has to be normalised like the list to be found.
 */
#include "rules/WordList.h"

#include <algorithm>
#include <stdexcept>

#include "levels/LevelData.h"

namespace ZedovIrod {

namespace {
// '\r' is not listed because both callers drop it before trimming.
bool IsTrimmed(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\n';
}
constexpr size_t kLinesBetweenStopChecks = 4096;
}  // namespace

std::string WordList::NormalizeLine(std::string_view line) {
    std::string word;
    word.reserve(line.size());
    // Carriage returns go first, anywhere in the line; at the end one would shield the spaces
    // before it from trimming. " Cat \r" becomes "cat".
    for (char c : line)
        if (c != '\r') word += c;
    size_t begin = 0, end = word.size();
    while (begin < end && IsTrimmed(word[begin])) ++begin;
    while (end > begin && IsTrimmed(word[end - 1])) --end;
    return LevelData::ToLower(std::string_view{word}.substr(begin, end - begin));
}

// The words are taken as given, without normalising. Offsets are kept instead of views because
// joined may move as it grows: "cat" and "dog" give (0,3) and (3,3).
WordList::WordList(std::initializer_list<std::string_view> words) {
    std::string joined;
    std::vector<std::pair<uint32_t, uint32_t>> pieces;
    for (std::string_view w : words) {
        pieces.emplace_back(static_cast<uint32_t>(joined.size()), static_cast<uint32_t>(w.size()));
        joined += w;
    }
    Pack(joined, pieces);
}

WordList WordList::FromText(std::string_view source, const std::function<bool()>& stopRequested) {
    // Offsets are 32 bits wide, and scratch never outgrows the source, so this one test covers
    // them all.
    if (source.size() >= UINT32_MAX) throw std::length_error("the word list is larger than 4 GiB");
    // Each line is normalised straight into one scratch buffer (the same steps as NormalizeLine, without
    // a string a line), then the pieces are sorted there and packed. Blank lines are set aside: the
    // empty word sorts first, and the shipped file, sorted but for its last line, needs no sort then.
    std::string scratch;
    scratch.reserve(source.size());
    std::vector<std::pair<uint32_t, uint32_t>> pieces;
    pieces.reserve(source.size() / 8 + 1);
    bool blank = false;
    size_t start = 0, lines = 0;
    while (true) {
        const size_t end = source.find('\n', start);
        const std::string_view line =
            source.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const auto at = static_cast<uint32_t>(scratch.size());
        for (char c : line)
            if (c != '\r') scratch += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        size_t first = at, last = scratch.size();
        while (first < last && IsTrimmed(scratch[first])) ++first;
        while (last > first && IsTrimmed(scratch[last - 1])) --last;
        if (first == last)
            blank = true;
        else
            pieces.emplace_back(static_cast<uint32_t>(first), static_cast<uint32_t>(last - first));
        // Cuts the trailing blanks; leading ones stay but no piece covers them. "  Cat " at the
        // start gives the piece (2,3) and leaves five bytes.
        scratch.resize(last);
        if (end == std::string_view::npos) break;
        start = end + 1;
        // A stop ends the reading early, and the words read so far are still packed and returned.
        if (stopRequested && ++lines % kLinesBetweenStopChecks == 0 && stopRequested()) break;
    }
    if (blank) pieces.insert(pieces.begin(), {0, 0});
    WordList list;
    list.Pack(scratch, pieces);
    return list;
}

// source must not view this list's own text, which is cleared before the copying.
void WordList::Pack(std::string_view source, std::vector<std::pair<uint32_t, uint32_t>>& pieces) {
    auto view = [&](const std::pair<uint32_t, uint32_t>& p) { return source.substr(p.first, p.second); };
    auto less = [&](const auto& a, const auto& b) { return view(a) < view(b); };
    // The shipped file is sorted already: the check is one pass, the sort then needless.
    if (!std::is_sorted(pieces.begin(), pieces.end(), less)) std::sort(pieces.begin(), pieces.end(), less);
    pieces.erase(std::unique(pieces.begin(), pieces.end(),
                             [&](const auto& a, const auto& b) { return view(a) == view(b); }),
                 pieces.end());
    size_t total = 0;
    for (const auto& p : pieces) total += p.second;
    text.clear();
    text.reserve(total);
    starts.clear();
    starts.reserve(pieces.size() + 1);
    for (const auto& p : pieces) {
        starts.push_back(static_cast<uint32_t>(text.size()));
        text += view(p);
    }
    // One offset more than there are words marks the end of the last: "cat" and "dog" give 0, 3,
    // 6.
    starts.push_back(static_cast<uint32_t>(text.size()));
}

bool WordList::Contains(std::string_view word) const {
    // The word can only lie in [low, high). In ant, cat, dog the search for "dog" tries cat, moves
    // low to 2 and finds it.
    size_t low = 0, high = size();
    while (low < high) {
        const size_t mid = low + (high - low) / 2;
        const std::string_view at = (*this)[mid];
        if (at == word) return true;
        if (at < word)
            low = mid + 1;
        else
            high = mid;
    }
    return false;
}

}  // namespace ZedovIrod
