// The floor for a window's start: SDL opens a window and a renderer, clears, presents once and exits.
// Run as `bare_window [WIDTH HEIGHT] [software]`; "presented" on stderr marks the moment the first
// picture was handed to the display (the start-up harness times up to that line).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/sdl/SdlOwners.h"

int main(int argc, char** argv) {
    int width = 540, height = 960;
    bool software = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "software") == 0)
            software = true;
        else if (i + 1 < argc && width == 540 && height == 960 && std::atoi(argv[i]) > 0) {
            width = std::atoi(argv[i]);
            height = std::atoi(argv[++i]);
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    Engine::WindowPtr window(SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                              height, SDL_WINDOW_SHOWN));
    Engine::RendererPtr renderer(
        window ? SDL_CreateRenderer(window.get(), -1, software ? SDL_RENDERER_SOFTWARE : 0) : nullptr);
    if (!renderer) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        window.reset();
        SDL_Quit();
        return 1;
    }
    SDL_SetRenderDrawColor(renderer.get(), 40, 60, 90, 255);
    SDL_RenderClear(renderer.get());
    SDL_RenderPresent(renderer.get());
    std::fprintf(stderr, "presented\n");
    std::fflush(stderr);
    renderer.reset();
    window.reset();
    SDL_Quit();
    return 0;
}
