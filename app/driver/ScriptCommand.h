#pragma once
// One command of a driver script, read and checked from one line of text against the driver's command
// table (DriverCommands.h), whose row for it says how its arguments are read and how it runs.
//
// A line holds a command name and its arguments separated by blanks. Blank lines and lines whose first
// non-blank character is '#' hold no command.
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace ZedovIrod {

struct DriverCommand;

struct ScriptCommand {
    const DriverCommand* command = nullptr;  // its row of the table
    std::string name;                        // the command as written
    std::vector<std::string> args;           // as written
    std::vector<float> numbers;  // the numeric arguments (start, drag, tap, hover, cell, wait, category, ...)
    std::string text;  // the word (spell, type), name (press, key), file (screenshot), format (adfill)
    bool on = false;   // adfill: on or off
    int line = 0;

    struct ParseResult;
    static ParseResult Parse(const std::string& line, int lineNumber);

    static constexpr int kAnyCount = -1;
    // Bounds of the arguments: window pixels far beyond any screen, numbers a float holds exactly (far
    // beyond any level count), and a pointer path of reasonable length.
    static constexpr float kMaxCoordinate = 100000;
    static constexpr long long kMaxWholeNumber = 16777216;
    static constexpr long long kMaxDragPoints = 1000;
    // The help of every command, one line each, in table order.
    static std::string Help();

    // Reads one line of a script (without its end of line). A line longer than kMaxLineBytes is TooLong
    // and nothing more is read, so that an endless input (a device, a file of zeros) ends with an error
    // rather than with the memory.
    enum class LineRead { Line, End, TooLong };
    static constexpr size_t kMaxLineBytes = 1u << 16;
    static LineRead ReadLine(std::istream& in, std::string& line);
};

// Result of reading one line: a command, nothing (blank or comment), or an error text.
struct ScriptCommand::ParseResult {
    std::optional<ScriptCommand> command;
    std::string error;
    bool Ok() const { return error.empty(); }
};

}  // namespace ZedovIrod
