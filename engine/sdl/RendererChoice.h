#pragma once
// Which SDL renderer draws the window. A graphics card's OpenGL or Direct3D renderer where there is one;
// SDL's own software renderer where the only "card" is a driver that draws on the processor (llvmpipe
// and the other software OpenGL drivers), since for our frames of flat shapes and pictures the
// software renderer with its picture caches is the faster of the two there. A renderer named in
// SDL_RENDER_DRIVER is taken as asked.
//
// Finding out what the OpenGL driver is means making an OpenGL context, the dearest step of opening a
// window where the processor draws (a few hundred milliseconds under a virtual X server), and loading a
// software driver into the game leaves its code and heap in the game's memory for good. So the driver is
// asked in a short-lived child process where one can be run (OpenGlDriverProbe), and a driver
// found to draw on the processor is remembered in a small file, with what identifies the setup (video
// driver, display, graphics devices, the OpenGL overrides in the environment); the next start on the
// same setup takes the software renderer at once. Any change to that setup asks the driver again.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/sdl/SdlOwners.h"

namespace Engine {

struct RendererChoice {
    RendererPtr renderer;
    bool onProcessor = false;  // drawn by the processor: keep pictures of shapes, no supersampling
    bool vsync = false;        // the present waits for the display (or SDL simulates that)
    std::string description;   // for the log: the renderer and why it was taken

    // Null renderer when none could be created (SDL_GetError says why). memoryFile: where the finding
    // about the OpenGL driver is kept between starts (empty: it is not). probe: the command that runs
    // OpenGlDriverProbe's child, the video driver's name added to it (empty: the driver is asked here,
    // in this process).
    static RendererChoice For(SDL_Window* window, bool vsync, const std::string& memoryFile = {},
                              const std::vector<std::string>& probe = {});
    // What identifies this machine's graphics setup for that memory.
    static std::string SetupKey();
    // Whether an existing renderer draws on the processor.
    static bool DrawsOnProcessor(SDL_Renderer* renderer);
    // The OpenGL driver's name when the renderer draws through OpenGL, else empty.
    static std::string OpenGlDriver(SDL_Renderer* renderer);
    // Whether an OpenGL driver of that name draws on the processor.
    static bool IsSoftwareDriver(std::string name);
};

}  // namespace Engine
