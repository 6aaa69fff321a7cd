/*
 * Counts the live holders in one shared counter: the first starts the libraries, and the last
 * stops them in reverse order.
 */
#include "engine/sdl/SdlInit.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace Engine {

namespace {
int holders = 0;
}

SdlInit::SdlInit(uint32_t subsystems_) : subsystems(subsystems_) {
    if (holders == 0) {
        if (SDL_Init(0) != 0) throw std::runtime_error(std::string("SDL_Init: ") + SDL_GetError());
        if (TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
            throw std::runtime_error(std::string("IMG_Init: ") + IMG_GetError());
    }
    if (subsystems != 0 && SDL_InitSubSystem(subsystems) != 0) {
        // With no other holder alive, nobody else would shut the libraries down again.
        if (holders == 0) {
            IMG_Quit();
            TTF_Quit();
            SDL_Quit();
        }
        throw std::runtime_error(std::string("SDL_InitSubSystem: ") + SDL_GetError());
    }
    // Counted last, because a constructor that throws gets no destructor call to count it back.
    ++holders;
}

SdlInit::~SdlInit() {
    if (subsystems != 0) SDL_QuitSubSystem(subsystems);
    if (--holders == 0) {
        IMG_Quit();
        TTF_Quit();
        SDL_Quit();
    }
}

}  // namespace Engine
