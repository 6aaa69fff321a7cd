#include "app/driver/ScriptCommand.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

namespace ZedovIrod {

namespace {

using Kind = ScriptCommand::Kind;

bool ParseFloat(const std::string& s, float& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// Whole numbers are kept as floats: only those a float holds exactly are taken.
bool ParseWholeNumber(const std::string& s, float& out) {
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < -ScriptCommand::kMaxWholeNumber ||
        v > ScriptCommand::kMaxWholeNumber)
        return false;
    out = static_cast<float>(v);
    return true;
}

bool ParseCoordinate(const std::string& s, float& out) {
    return ParseFloat(s, out) && std::fabs(out) <= ScriptCommand::kMaxCoordinate;
}

std::string Whole(long long n) {
    return std::to_string(n);
}

bool IsWord(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c); });
}

bool IsKeyName(const std::string& s) {
    static const char* names[] = {"escape", "backspace", "enter", "space"};
    if (s.size() == 1) return std::isalpha(static_cast<unsigned char>(s[0])) != 0;
    std::string lower(s);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return std::find(std::begin(names), std::end(names), lower) != std::end(names);
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

}  // namespace

const std::vector<ScriptCommand::Spec>& ScriptCommand::Commands() {
    static const std::vector<Spec> commands{
        {"start", Kind::Start, 1, 1, "a level number: start N", "start N", "start level N"},
        {"daily", Kind::Daily, 0, 0, "no arguments", "daily", "start today's daily puzzle"},
        {"spell", Kind::Spell, 1, 1, "one word of letters", "spell WORD", "drag it across the wheel"},
        {"type", Kind::Type, 1, 1, "one word of letters", "type WORD", "type it on the keyboard"},
        {"drag", Kind::Drag, 4, kAnyCount, "two or more points: drag X1 Y1 X2 Y2 ...", "drag X1 Y1 X2 Y2 ...",
         "a pointer path through window pixels"},
        {"tap", Kind::Tap, 2, 2, "one point: tap X Y", "tap X Y", "tap a window pixel"},
        {"hover", Kind::Hover, 2, 2, "one point: hover X Y", "hover X Y",
         "move the mouse (no button down) to a window pixel"},
        {"press", Kind::Press, 1, 1, "a button name: press NAME", "press NAME",
         "click the button named NAME"},
        {"key", Kind::Key, 1, 1, "a key: escape, backspace, enter, space or one letter", "key NAME",
         "escape, backspace, enter, space or a letter"},
        {"cell", Kind::Cell, 2, 2, "a row and a column: cell R C", "cell R C", "tap a board cell"},
        {"hint", Kind::Hint, 0, 0, "no arguments", "hint", "press the hint button"},
        {"multihint", Kind::MultiHint, 0, 0, "no arguments", "multihint", "press the multi-hint button"},
        {"targethint", Kind::TargetHint, 0, 0, "no arguments", "targethint",
         "press the targeted-hint button"},
        {"shuffle", Kind::Shuffle, 0, 0, "no arguments", "shuffle", "press the shuffle button"},
        {"wait", Kind::Wait, 1, 1, "a number of seconds: wait S", "wait S",
         "let S seconds of game time pass"},
        {"pause", Kind::Pause, 0, 0, "no arguments", "pause", "send the game to the background"},
        {"resume", Kind::Resume, 0, 0, "no arguments", "resume", "bring it back"},
        {"quit", Kind::Quit, 0, 0, "no arguments", "quit", "end the run (the save file is written)"},
        {"state", Kind::State, 0, 0, "no arguments", "state", "print the game as one line of JSON"},
        {"layout", Kind::Layout, 0, 0, "no arguments", "layout",
         "print every element on screen (rect, text, colours, layer) as one line of JSON"},
        {"back", Kind::Back, 0, 0, "no arguments", "back", "press the top bar's back button"},
        {"category", Kind::Category, 2, 2, "a pack and a category, both from 1: category P C", "category P C",
         "tap category C of pack P on the pack list"},
        {"level", Kind::Level, 1, 1, "a level number: level N", "level N", "tap level N on the level list"},
        {"scroll", Kind::Scroll, 1, 1, "a distance: scroll DY", "scroll DY",
         "turn the mouse wheel DY steps over the list (up is positive)"},
        {"screenshot", Kind::Screenshot, 1, kAnyCount, "a file name: screenshot FILE", "screenshot FILE",
         "save the frame as PNG (the rest of the line)"},
        {"adfill", Kind::AdFill, 2, 2, "a format and on or off: adfill banner|interstitial|reward on|off",
         "adfill FORMAT on|off", "whether the next advert loads of that format are filled"},
        {"adclose", Kind::AdClose, 0, 0, "no arguments", "adclose", "close the advert on screen"},
        {"removeads", Kind::RemoveAds, 0, 0, "no arguments", "removeads", "remove adverts for good"},
    };
    return commands;
}

std::string ScriptCommand::Help() {
    constexpr size_t kUsageColumn = 24;
    std::string text;
    for (const Spec& spec : Commands()) {
        std::string usage = std::string("  ") + spec.usage;
        usage.resize(std::max(kUsageColumn, usage.size() + 1), ' ');
        text += usage + spec.help + "\n";
    }
    return text;
}

ScriptCommand::ParseResult ScriptCommand::Parse(const std::string& rawLine, int lineNumber) {
    ParseResult result;
    std::string line = Trim(rawLine);
    if (line.empty() || line[0] == '#') return result;

    ScriptCommand cmd;
    cmd.line = lineNumber;
    std::istringstream in(line);
    in >> cmd.name;
    for (std::string a; in >> a;) cmd.args.push_back(a);

    auto fail = [&](const std::string& why) {
        result.error = "line " + std::to_string(lineNumber) + ": " + why;
        return result;
    };
    const auto& commands = Commands();
    auto spec =
        std::find_if(commands.begin(), commands.end(), [&](const Spec& s) { return cmd.name == s.name; });
    if (spec == commands.end()) return fail("unknown command '" + cmd.name + "'");
    cmd.kind = spec->kind;
    const size_t n = cmd.args.size();
    const bool tooMany = spec->maxArgs != kAnyCount && n > static_cast<size_t>(spec->maxArgs);
    if (n < static_cast<size_t>(spec->minArgs) || tooMany)
        return fail(std::string("'") + cmd.name + "' wants " + spec->wants);

    switch (cmd.kind) {
        case Kind::Start: {
            float v = 0;
            if (!ParseWholeNumber(cmd.args[0], v) || v < 1)
                return fail("'start' wants a level number from 1 to " + Whole(kMaxWholeNumber) + ", not '" +
                            cmd.args[0] + "'");
            cmd.numbers.push_back(v);
            break;
        }
        case Kind::Spell:
        case Kind::Type:
            if (!IsWord(cmd.args[0]))
                return fail("'" + cmd.name + "' wants a word of letters, not '" + cmd.args[0] + "'");
            cmd.text = cmd.args[0];
            break;
        case Kind::Drag:
        case Kind::Tap:
        case Kind::Hover: {
            if (n % 2 != 0) return fail(std::string("'") + cmd.name + "' wants " + spec->wants);
            if (n > 2 * kMaxDragPoints)
                return fail("'" + cmd.name + "' takes at most " + Whole(kMaxDragPoints) + " points");
            for (auto& a : cmd.args) {
                float v = 0;
                if (!ParseCoordinate(a, v))
                    return fail("'" + cmd.name + "' wants pixel coordinates from -" +
                                Whole(long(kMaxCoordinate)) + " to " + Whole(long(kMaxCoordinate)) +
                                ", not '" + a + "'");
                cmd.numbers.push_back(v);
            }
            break;
        }
        case Kind::Press:
            cmd.text = cmd.args[0];
            break;
        case Kind::Key:
            if (!IsKeyName(cmd.args[0])) return fail("'key' does not know the key '" + cmd.args[0] + "'");
            cmd.text = cmd.args[0];
            break;
        case Kind::Category:
        case Kind::Level:
            for (auto& a : cmd.args) {
                float v = 0;
                if (!ParseWholeNumber(a, v) || v < 1)
                    return fail("'" + cmd.name + "' wants numbers from 1 to " + Whole(kMaxWholeNumber) +
                                ", not '" + a + "'");
                cmd.numbers.push_back(v);
            }
            break;
        case Kind::Scroll: {
            float v = 0;
            if (!ParseFloat(cmd.args[0], v) || std::fabs(v) > 10000)
                return fail("'scroll' wants a distance in wheel steps, not '" + cmd.args[0] + "'");
            cmd.numbers.push_back(v);
            break;
        }
        case Kind::Cell:
            for (auto& a : cmd.args) {
                float v = 0;
                if (!ParseWholeNumber(a, v) || v < 0)
                    return fail("'cell' wants a row and a column from 0 to " + Whole(kMaxWholeNumber) +
                                ", not '" + a + "'");
                cmd.numbers.push_back(v);
            }
            break;
        case Kind::Wait: {
            float v = 0;
            if (!ParseFloat(cmd.args[0], v) || v < 0 || v > 86400)
                return fail("'wait' wants seconds from 0 to 86400, not '" + cmd.args[0] + "'");
            cmd.numbers.push_back(v);
            break;
        }
        case Kind::Screenshot: {
            // The file name is the rest of the line, so that it may hold blanks.
            std::string file = Trim(line.substr(cmd.name.size()));
            cmd.text = file;
            break;
        }
        case Kind::AdFill: {
            const std::string& format = cmd.args[0];
            if (format != "banner" && format != "interstitial" && format != "reward")
                return fail("'adfill' wants banner, interstitial or reward, not '" + format + "'");
            if (cmd.args[1] != "on" && cmd.args[1] != "off")
                return fail("'adfill' wants on or off, not '" + cmd.args[1] + "'");
            cmd.text = format;
            cmd.on = cmd.args[1] == "on";
            break;
        }
        case Kind::AdClose:
        case Kind::RemoveAds:
        case Kind::Back:
        case Kind::Daily:
        case Kind::Hint:
        case Kind::MultiHint:
        case Kind::TargetHint:
        case Kind::Shuffle:
        case Kind::Pause:
        case Kind::Resume:
        case Kind::Quit:
        case Kind::State:
        case Kind::Layout:
            break;
    }
    result.command = std::move(cmd);
    return result;
}

}  // namespace ZedovIrod
