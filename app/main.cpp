// wordgame: the desktop game, and its headless automation driver.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/Program.h"

int main(int argc, char** argv) {
    ZedovIrod::Program::StartTime();
    std::vector<std::string> args(argv + 1, argv + argc);
    // The content folder is looked for next to the executable itself, wherever it was started from.
    std::error_code ec;
    std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    if (ec || self.empty()) self = argc > 0 ? argv[0] : "";
    return ZedovIrod::Program::Main(args, self, std::cin, std::cout, std::cerr);
}
