#pragma once
// The command line of the level tool: build, validate, stats, layout, encrypt, decrypt.
#include <ostream>
#include <string>
#include <vector>

namespace LevelGen {

class Cli {
public:
    // Runs one command; returns the exit status (0 done, 1 a fault found or a command failed,
    // 2 a usage error).
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static std::string Usage();
};

}  // namespace LevelGen
