#pragma once
// The wordgame program: reads the command line, finds the content and data folders, builds the game
// scene and runs it in the window or headless (a script of driver commands, or autoplay).
#include <chrono>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace ZedovIrod {

class GameController;

class Program {
public:
    // Exit statuses.
    static constexpr int kOk = 0;
    static constexpr int kFailed = 1;    // autoplay found a failing level; no window could be opened
    static constexpr int kBadInput = 2;  // a bad option, command or argument

    // The whole program; executablePath is argv[0] (to find the content folder next to it).
    static int Main(const std::vector<std::string>& args, const std::string& executablePath, std::istream& in,
                    std::ostream& out, std::ostream& err);
    // The headless run of an already parsed command line, with its folders resolved.
    static int RunHeadless(const CommandLine& options, std::istream& in, std::ostream& out,
                           std::ostream& err);
    static int RunWindow(const CommandLine& options, std::ostream& err);
    // --export or --import on the data folder, with no scene.
    static int RunBackup(const CommandLine& options, std::ostream& out, std::ostream& err);

    // The level a player continues with: the one after the furthest completed, or the last level when
    // every level is done. 0 when there is no level at all.
    static int FirstUnfinishedLevel(const GameController& controller);
    // When the process started (the first call; main makes it first).
    static std::chrono::steady_clock::time_point StartTime();
};

}  // namespace ZedovIrod
