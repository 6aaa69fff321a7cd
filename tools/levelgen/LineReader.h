#pragma once
// The hand-kept lists of the tool (reasons, definition overrides) are text files of one entry a line:
// each line trimmed of spaces, tabs and a Windows line end; blank lines and '#' comments skipped.
#include <functional>
#include <string>
#include <string_view>

namespace LevelGen {

class LineReader {
public:
    // The whole file; throws std::runtime_error("cannot read PATH") when it cannot be opened.
    static std::string ReadFile(const std::string& path);
    // Calls entry with each trimmed line that is neither blank nor a comment and its number from 1.
    static void ForEachEntry(std::string_view text,
                             const std::function<void(std::string_view line, int number)>& entry);
    static std::string_view Trim(std::string_view s);
};

}  // namespace LevelGen
