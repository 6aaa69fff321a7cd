// Writes the game's application icon into an icon theme folder: icongen OUTPUT_FOLDER ICON_NAME
#include <cstdio>
#include <exception>

#include "tools/icongen/AppIcon.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: icongen OUTPUT_FOLDER ICON_NAME\n");
        return 2;
    }
    try {
        IconGen::AppIcon::WriteTheme(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "icongen: %s\n", e.what());
        return 1;
    }
    return 0;
}
