#include "engine/sdl/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Engine {

namespace {
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// The OpenGL driver's name, when the renderer draws through OpenGL (its context is current then).
std::string OpenGlDriver(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0)
        return {};
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

bool SoftwareDriverName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::string_view soft : {"llvmpipe", "softpipe", "swrast", "software"})
        if (name.find(soft) != std::string::npos) return true;
    return false;
}

std::string Name(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "unknown";
}

bool PresentsWithVsync(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}
}  // namespace

bool RendererChoice::DrawsOnProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0 || SoftwareDriverName(OpenGlDriver(renderer));
}

RendererChoice RendererChoice::For(SDL_Window* window, bool vsync) {
    RendererChoice choice;
    const Uint32 paced = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool namedByUser = asked && *asked;
    choice.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | paced);
    if (choice.renderer && !namedByUser) {
        const std::string driver = OpenGlDriver(choice.renderer);
        if (SoftwareDriverName(driver)) {
            // The processor draws either way: SDL's software renderer does it with less work.
            SDL_DestroyRenderer(choice.renderer);
            choice.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | paced);
            if (choice.renderer) {
                choice.onProcessor = true;
                choice.vsync = PresentsWithVsync(choice.renderer);
                choice.description = "software (the OpenGL driver, " + driver + ", draws on the processor)";
                return choice;
            }
            choice.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | paced);
        }
    }
    if (!choice.renderer) choice.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | paced);
    if (!choice.renderer) return choice;
    choice.onProcessor = DrawsOnProcessor(choice.renderer);
    choice.vsync = PresentsWithVsync(choice.renderer);
    const std::string driver = OpenGlDriver(choice.renderer);
    choice.description = Name(choice.renderer) + (driver.empty() ? "" : " (" + driver + ")") +
                         (choice.onProcessor ? ", drawn on the processor" : "") +
                         (namedByUser ? ", as SDL_RENDER_DRIVER asks" : "");
    return choice;
}

}  // namespace Engine
