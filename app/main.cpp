// wordgame: the desktop game, and its headless automation driver.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/Program.h"
#include "engine/sdl/OpenGlDriverProbe.h"

int main(int argc, char** argv) {
    ZedovIrod::Program::StartTime();
    std::vector<std::string> args(argv + 1, argv + argc);
    // A start by the game itself to ask the OpenGL driver what it is, before anything else is loaded.
    if (!args.empty() && args[0] == Engine::OpenGlDriverProbe::kArgument)
        Engine::OpenGlDriverProbe::RunChild({args.begin() + 1, args.end()});
    // The content folder is looked for next to the executable itself, wherever it was started from.
    std::error_code ec;
    std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    if (ec || self.empty()) self = argc > 0 ? argv[0] : "";
    return ZedovIrod::Program::Main(args, self, std::cin, std::cout, std::cerr);
}
