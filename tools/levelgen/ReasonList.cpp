/*
 * Parses "word | reason" lines into a map from word to reason. Load reads the file and hands its
 * text to Parse, which checks each entry and throws at the first bad one, so a caller never gets a
 * partial list.
 */
#include "tools/levelgen/ReasonList.h"

#include <algorithm>
#include <stdexcept>

#include "tools/levelgen/LineReader.h"

namespace LevelGen {

ReasonList ReasonList::Load(const std::string& path) {
    return Parse(LineReader::ReadFile(path), path);
}

ReasonList ReasonList::Parse(std::string_view text, const std::string& name) {
    ReasonList list;
    LineReader::ForEachEntry(text, [&](std::string_view line, int number) {
        auto fault = [&](const std::string& what) {
            return std::runtime_error(name + ":" + std::to_string(number) + ": " + what);
        };
        // Only the first bar separates, so a reason may itself contain bars.
        size_t bar = line.find('|');
        if (bar == std::string_view::npos) throw fault("expected word | reason");
        std::string_view word = LineReader::Trim(line.substr(0, bar));
        std::string_view reason = LineReader::Trim(line.substr(bar + 1));
        // The empty check is needed because all_of is true for an empty word.
        if (word.empty() ||
            !std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            throw fault("the word must be lower-case letters: \"" + std::string(word) + "\"");
        if (reason.empty()) throw fault("say why \"" + std::string(word) + "\" is listed");
        if (!list.entries.emplace(std::string(word), std::string(reason)).second)
            throw fault("\"" + std::string(word) + "\" is listed twice");
    });
    return list;
}

}  // namespace LevelGen
