// levelgen: writes, checks and measures the game's level content.
#include <iostream>

#include "tools/levelgen/Cli.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return LevelGen::Cli::Run(args, std::cout, std::cerr);
}
