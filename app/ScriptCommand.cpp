/*
 * Turns one line of a driver script into a checked command or an error message that names the
 * line. Parse trims the line, splits it at blanks, looks the first word up in a table and then
 * checks the arguments by kind, storing numbers and text apart. Blank lines and lines starting
 * with # give neither a command nor an error. Since a command is handed over only after its checks
 * have passed, whoever runs it can rely on the count and form of its values.
 */
#include "app/ScriptCommand.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

namespace ZedovIrod {

namespace {

using Kind = ScriptCommand::Kind;

struct Spec {
    const char* name;
    Kind kind;
};

// The size must match the number of rows: a missing row would leave a null name, which the lookup
// would compare with a std::string.
constexpr std::array<Spec, 18> kCommands{{
    {"start", Kind::Start},
    {"spell", Kind::Spell},
    {"type", Kind::Type},
    {"drag", Kind::Drag},
    {"tap", Kind::Tap},
    {"press", Kind::Press},
    {"key", Kind::Key},
    {"cell", Kind::Cell},
    {"hint", Kind::Hint},
    {"multihint", Kind::MultiHint},
    {"targethint", Kind::TargetHint},
    {"shuffle", Kind::Shuffle},
    {"wait", Kind::Wait},
    {"pause", Kind::Pause},
    {"resume", Kind::Resume},
    {"quit", Kind::Quit},
    {"state", Kind::State},
    {"screenshot", Kind::Screenshot},
}};

// The whole string must be consumed, so 12px fails at the p, and inf or nan, which from_chars
// accepts, are turned away by isfinite.
bool ParseFloat(const std::string& s, float& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// The text 2.5 fails because reading stops at the dot. The range test runs on the integer before
// it becomes a float, and out is written only on success.
bool ParseWholeNumber(const std::string& s, float& out) {
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < -1000000000LL || v > 1000000000LL)
        return false;
    out = static_cast<float>(v);
    return true;
}

bool IsWord(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c); });
}

// Accepts one letter, or a named key in upper or lower case. Only the copy is lowered, so Parse
// stores Enter as it was typed.
bool IsKeyName(const std::string& s) {
    static const char* names[] = {"escape", "backspace", "enter", "space"};
    if (s.size() == 1) return std::isalpha(static_cast<unsigned char>(s[0])) != 0;
    std::string lower(s);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return std::find(std::begin(names), std::end(names), lower) != std::end(names);
}

std::string Trim(const std::string& s) {
    // The carriage return counts as blank, so scripts with Windows line endings read the same.
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

}  // namespace

ScriptCommand::ParseResult ScriptCommand::Parse(const std::string& rawLine, int lineNumber) {
    ParseResult result;
    std::string line = Trim(rawLine);
    if (line.empty() || line[0] == '#') return result;

    ScriptCommand cmd;
    cmd.line = lineNumber;
    std::istringstream in(line);
    in >> cmd.name;
    for (std::string a; in >> a;) cmd.args.push_back(a);

    // Writes into the shared result as well as returning it, which is why wantArgs can call it
    // just for its effect and leave the return to its caller.
    auto fail = [&](const std::string& why) {
        result.error = "line " + std::to_string(lineNumber) + ": " + why;
        return result;
    };
    auto spec =
        std::find_if(kCommands.begin(), kCommands.end(), [&](const Spec& s) { return cmd.name == s.name; });
    if (spec == kCommands.end()) return fail("unknown command '" + cmd.name + "'");
    cmd.kind = spec->kind;
    const size_t n = cmd.args.size();
    auto wantArgs = [&](size_t count, const char* form) -> bool {
        if (n == count) return true;
        fail(std::string("'") + cmd.name + "' wants " + form);
        return false;
    };

    switch (cmd.kind) {
        case Kind::Start: {
            float v = 0;
            if (!wantArgs(1, "a level number: start N")) return result;
            if (!ParseWholeNumber(cmd.args[0], v) || v < 1)
                return fail("'start' wants a level number from 1, not '" + cmd.args[0] + "'");
            cmd.numbers.push_back(v);
            break;
        }
        case Kind::Spell:
        case Kind::Type:
            if (!wantArgs(1, "one word of letters")) return result;
            if (!IsWord(cmd.args[0]))
                return fail("'" + cmd.name + "' wants a word of letters, not '" + cmd.args[0] + "'");
            cmd.text = cmd.args[0];
            break;
        case Kind::Drag:
        case Kind::Tap: {
            bool drag = cmd.kind == Kind::Drag;
            // Coordinates come in pairs: drag 10 20 30 40 has four arguments and passes, while
            // drag 10 20 30 has three and fails.
            if (drag ? (n < 4 || n % 2 != 0) : n != 2)
                return fail(drag ? "'drag' wants two or more points: drag X1 Y1 X2 Y2 ..."
                                 : "'tap' wants one point: tap X Y");
            for (auto& a : cmd.args) {
                float v = 0;
                if (!ParseFloat(a, v))
                    return fail("'" + cmd.name + "' wants pixel coordinates, not '" + a + "'");
                cmd.numbers.push_back(v);
            }
            break;
        }
        case Kind::Press:
            if (!wantArgs(1, "a button name: press NAME")) return result;
            cmd.text = cmd.args[0];
            break;
        case Kind::Key:
            if (!wantArgs(1, "a key: escape, backspace, enter, space or one letter")) return result;
            if (!IsKeyName(cmd.args[0])) return fail("'key' does not know the key '" + cmd.args[0] + "'");
            cmd.text = cmd.args[0];
            break;
        case Kind::Cell:
            if (!wantArgs(2, "a row and a column: cell R C")) return result;
            for (auto& a : cmd.args) {
                float v = 0;
                if (!ParseWholeNumber(a, v) || v < 0)
                    return fail("'cell' wants a row and a column from 0, not '" + a + "'");
                cmd.numbers.push_back(v);
            }
            break;
        case Kind::Wait: {
            float v = 0;
            if (!wantArgs(1, "a number of seconds: wait S")) return result;
            if (!ParseFloat(cmd.args[0], v) || v < 0 || v > 86400)
                return fail("'wait' wants seconds from 0 to 86400, not '" + cmd.args[0] + "'");
            cmd.numbers.push_back(v);
            break;
        }
        case Kind::Screenshot: {
            // The file name is the rest of the line, so that it may hold blanks.
            std::string file = Trim(line.substr(cmd.name.size()));
            if (file.empty()) return fail("'screenshot' wants a file name: screenshot FILE");
            // The trimmed line starts with the command name, so cutting off that many characters
            // leaves the file name with its inner blanks intact.
            cmd.text = file;
            break;
        }
        case Kind::Hint:
        case Kind::MultiHint:
        case Kind::TargetHint:
        case Kind::Shuffle:
        case Kind::Pause:
        case Kind::Resume:
        case Kind::Quit:
        case Kind::State:
            // Extra words are refused rather than ignored, so hint 2 is an error.
            if (!wantArgs(0, "no arguments")) return result;
            break;
    }
    result.command = std::move(cmd);
    return result;
}

}  // namespace ZedovIrod
