#pragma once
// The driver's command table: one row per script command, with its name, arity and usage, how its
// arguments are read, and how it runs against the game. ScriptCommand::Parse reads a line by its row,
// Driver::Run runs it by its row, and the help (wordgame --help, the README's list) is printed from it.
// A new command is one row.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/driver/Driver.h"
#include "app/driver/ScriptCommand.h"
#include "engine/Expected.h"

namespace ZedovIrod {

struct DriverCommand {
    // Reads the arguments (their count already checked) into the command, or fails saying what is
    // wrong with them. `line` is the whole line, trimmed.
    using Parser = Engine::Expected<void> (*)(ScriptCommand& command, const std::string& line);
    // Runs the command: Continue or Quit, or a failure saying what went wrong.
    using Runner = Engine::Expected<Driver::Outcome> (*)(Driver& driver, const ScriptCommand& command,
                                                         std::ostream& out);

    const char* name;
    int minArgs;
    int maxArgs;        // ScriptCommand::kAnyCount: no upper bound
    const char* wants;  // what the arguments are, as an arity error says it ("'wait' wants ...")
    const char* usage;  // the command as the help shows it
    const char* help;   // what it does, in a few words
    Parser parse;       // nullptr: nothing to read beyond the count
    Runner run;
};

}  // namespace ZedovIrod
