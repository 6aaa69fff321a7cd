#pragma once
// A small hand-kept table of explanations that replace the dictionary's where its chosen sense makes
// a poor clue in a word game. Each line: word | part of speech | explanation | example | why.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "tools/levelgen/WordNet.h"

namespace LevelGen {

class DefinitionOverrides {
public:
    // Reads the table ('#' comments, blank lines skipped); throws std::runtime_error when the file
    // cannot be read or a line is malformed (the message names the line).
    static DefinitionOverrides Load(const std::string& path);
    static DefinitionOverrides Parse(std::string_view text, const std::string& name = "overrides");

    std::optional<Definition> Find(std::string_view word) const;
    size_t Size() const { return entries.size(); }

private:
    std::unordered_map<std::string, Definition> entries;
};

}  // namespace LevelGen
