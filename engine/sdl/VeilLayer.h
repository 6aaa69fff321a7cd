#pragma once
// The picture under a veil: a plain translucent rectangle over the whole window (the dim behind a
// popup). While a popup fades in, the veil's opacity changes every frame and everything under it would
// be drawn again, then blended with the veil, all over the window. What lies under it stays the same,
// so it is kept once as pixels of our own, and each frame the veiled picture is worked out from them
// (one pass of arithmetic) and copied over the changed part of the frame.
#include <SDL.h>

#include <cstdint>

#include "engine/sdl/FrameDamage.h"
#include "engine/sdl/SdlOwners.h"

namespace Engine {

class VeilLayer {
public:
    explicit VeilLayer(SDL_Renderer* target) : renderer(target) {}

    // Whether the picture under the veil is kept for these commands under it (their key).
    bool Holds(uint64_t under) const { return pixels && key == under; }
    // Keeps the renderer's current target (everything under the veil drawn, over the whole screen).
    void Keep(uint64_t under, PixelBox screen);
    // Draws box of the kept picture under a veil of this colour onto the renderer's current target;
    // false (having drawn nothing) where it cannot.
    bool Draw(PixelBox box, SDL_Color veil);
    // Nothing is veiled any more: the pixels go.
    void Drop();

private:
    SDL_Renderer* renderer;
    SurfacePtr pixels;  // what lies under the veil
    TexturePtr veiled;  // the veiled picture, of the same size
    uint64_t key = 0;
};

}  // namespace Engine
