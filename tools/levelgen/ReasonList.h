#pragma once
// A hand-kept list of words, each with the reason it is listed: "word | reason" a line, '#' comments
// and blank lines skipped. The slurs and the never-an-answer words are kept so.
#include <map>
#include <string>
#include <string_view>

namespace LevelGen {

class ReasonList {
public:
    // Throws std::runtime_error when the file cannot be read or a line is malformed (a word that is
    // not lower-case letters, a missing reason, a word listed twice); the message names the line.
    static ReasonList Load(const std::string& path);
    static ReasonList Parse(std::string_view text, const std::string& name = "list");

    bool Contains(std::string_view word) const { return entries.count(std::string(word)) != 0; }
    const std::map<std::string, std::string>& Entries() const { return entries; }  // word -> reason

private:
    std::map<std::string, std::string> entries;
};

}  // namespace LevelGen
