/*
 * Reads script lines and turns them into commands checked against the driver's table. ReadLine
 * takes one bounded line from the stream; Parse splits it, finds its row, checks the argument
 * count and lets the row's own parse step finish the command. Help prints the same table.
 */
#include "app/driver/ScriptCommand.h"

#include <algorithm>
#include <sstream>

#include "app/driver/DriverCommands.h"

namespace ZedovIrod {

namespace {

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

}  // namespace

std::string ScriptCommand::Help() {
    constexpr size_t kUsageColumn = 24;
    std::string text;
    for (const DriverCommand& row : Driver::Commands()) {
        std::string usage = std::string("  ") + row.usage;
        // Pads to 24 characters, or by one space when longer: an indented usage of 30 characters
        // becomes 31, so the help text never touches it.
        usage.resize(std::max(kUsageColumn, usage.size() + 1), ' ');
        text += usage + row.help + "\n";
    }
    return text;
}

ScriptCommand::ParseResult ScriptCommand::Parse(const std::string& rawLine, int lineNumber) {
    ParseResult result;
    std::string line = Trim(rawLine);
    // Neither a command nor an error: Ok() is true here, so callers must also test `command`.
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
    const auto& commands = Driver::Commands();
    auto row = std::find_if(commands.begin(), commands.end(),
                            [&](const DriverCommand& c) { return cmd.name == c.name; });
    if (row == commands.end()) return fail("unknown command '" + cmd.name + "'");
    // This points into the table, so the table must outlive the command.
    cmd.command = &*row;
    const size_t n = cmd.args.size();
    const bool tooMany = row->maxArgs != kAnyCount && n > static_cast<size_t>(row->maxArgs);
    if (n < static_cast<size_t>(row->minArgs) || tooMany)
        return fail(std::string("'") + cmd.name + "' wants " + row->wants);
    if (row->parse)
        if (const Engine::Expected<void> read = row->parse(cmd, line); !read) return fail(read.Error());
    result.command = std::move(cmd);
    return result;
}

ScriptCommand::LineRead ScriptCommand::ReadLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        const int c = buffer->sbumpc();
        // For the input "a\nb" the calls give a, then b as a Line with eofbit already set, then
        // End; callers must go by the result and not by the stream's state.
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return line.empty() ? LineRead::End : LineRead::Line;
        }
        if (c == '\n') return LineRead::Line;
        if (line.size() >= kMaxLineBytes) return LineRead::TooLong;
        line.push_back(static_cast<char>(c));
    }
}

}  // namespace ZedovIrod
