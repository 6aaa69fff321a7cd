#pragma once
// One command of a driver script, read and checked from one line of text.
//
// A line holds a command name and its arguments separated by blanks. Blank lines and lines whose first
// non-blank character is '#' hold no command.
#include <optional>
#include <string>
#include <vector>

namespace ZedovIrod {

struct ScriptCommand {
    enum class Kind {
        Start,
        Daily,
        Spell,
        Type,
        Drag,
        Tap,
        Hover,
        Press,
        Key,
        Cell,
        Hint,
        MultiHint,
        TargetHint,
        Shuffle,
        Wait,
        Pause,
        Resume,
        Quit,
        State,
        Layout,
        Screenshot,
        Back,
        Category,
        Level,
        Scroll,
        AdFill,
        AdClose,
        RemoveAds
    };
    Kind kind = Kind::State;
    std::string name;               // the command as written
    std::vector<std::string> args;  // as written
    std::vector<float>
        numbers;       // the numeric arguments (start, drag, tap, hover, cell, wait, category, level, scroll)
    std::string text;  // the word (spell, type), name (press, key), file (screenshot), format (adfill)
    bool on = false;   // adfill: on or off
    int line = 0;

    struct ParseResult;
    static ParseResult Parse(const std::string& line, int lineNumber);

    // The command table: each command's name, arity and usage, read by Parse and printed by Help.
    struct Spec {
        const char* name;
        Kind kind;
        int minArgs;
        int maxArgs;        // kAnyCount: no upper bound
        const char* wants;  // what the arguments are, as an arity error says it ("'wait' wants ...")
        const char* usage;  // the command as the help shows it
        const char* help;   // what it does, in a few words
    };
    static constexpr int kAnyCount = -1;
    // Bounds of the arguments: window pixels far beyond any screen, numbers a float holds exactly (far
    // beyond any level count), and a pointer path of reasonable length.
    static constexpr float kMaxCoordinate = 100000;
    static constexpr long long kMaxWholeNumber = 16777216;
    static constexpr long long kMaxDragPoints = 1000;
    static const std::vector<Spec>& Commands();
    // The help of every command, one line each, in table order.
    static std::string Help();
};

// Result of reading one line: a command, nothing (blank or comment), or an error text.
struct ScriptCommand::ParseResult {
    std::optional<ScriptCommand> command;
    std::string error;
    bool Ok() const { return error.empty(); }
};

}  // namespace ZedovIrod
