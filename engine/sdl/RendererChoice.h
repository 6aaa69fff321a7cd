#pragma once
// Which SDL renderer draws the window. A graphics card's OpenGL or Direct3D renderer where there is one;
// SDL's own software renderer where the only "card" is a driver that draws on the processor (llvmpipe
// and the other software OpenGL drivers), since for our frames of flat shapes and pictures the
// software renderer with its picture caches is the faster of the two there. A renderer named in
// SDL_RENDER_DRIVER is taken as asked.
#include <SDL.h>

#include <string>

namespace Engine {

struct RendererChoice {
    SDL_Renderer* renderer = nullptr;
    bool onProcessor = false;  // drawn by the processor: keep pictures of shapes, no supersampling
    bool vsync = false;        // the present waits for the display (or SDL simulates that)
    std::string description;   // for the log: the renderer and why it was taken

    // Null renderer when none could be created (SDL_GetError says why).
    static RendererChoice For(SDL_Window* window, bool vsync);
    // Whether an existing renderer draws on the processor.
    static bool DrawsOnProcessor(SDL_Renderer* renderer);
};

}  // namespace Engine
