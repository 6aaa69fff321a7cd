#pragma once
// Owners of what SDL hands out: a texture, surface, renderer or window is released by its owner's end,
// never by hand, so that an early return or an exception cannot leak it or free it twice. Use .get() where
// SDL takes the plain pointer, and release() where SDL itself takes the object over.
//
//   SurfacePtr letter(TTF_RenderUTF8_Blended(font, "W", white));
//   TexturePtr texture(SDL_CreateTextureFromSurface(renderer, letter.get()));
#include <SDL.h>

#include <memory>

namespace Engine {

struct SdlRelease {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(Uint8* wav) const { SDL_FreeWAV(wav); }
};

using TexturePtr = std::unique_ptr<SDL_Texture, SdlRelease>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlRelease>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlRelease>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlRelease>;
using WavPtr = std::unique_ptr<Uint8, SdlRelease>;  // a buffer from SDL_LoadWAV

}  // namespace Engine
