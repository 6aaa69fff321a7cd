#pragma once
// The picture under a veil: a plain translucent rectangle over the whole window (the dim behind a
// popup). While a popup fades in, the veil's opacity changes every frame and everything under it would
// be drawn again, then blended with the veil, all over the window. What lies under it changes little
// (a counter, a pulsing button), so it is kept as pixels of our own, what changed there drawn again
// and kept anew, and each frame the veiled picture is worked out from them (one pass of arithmetic)
// and copied over the changed part of the frame.
#include <SDL.h>

#include <cstdint>

#include "engine/sdl/FrameDamage.h"
#include "engine/sdl/SdlOwners.h"

namespace Engine {

class VeilLayer {
public:
    explicit VeilLayer(SDL_Renderer* target) : renderer(target) {}

    // Has room for a screen of this size: false where it cannot be made.
    bool Ready(PixelBox screen);
    // Holds nothing yet: the whole screen under the veil is to be kept.
    bool Fresh() const { return fresh; }
    // Keeps part of the renderer's current target, where what lies under the veil has been drawn.
    void Keep(PixelBox part);
    // Draws box of the kept picture under a veil of this colour onto the renderer's current target;
    // false (having drawn nothing) where it cannot.
    bool Draw(PixelBox box, SDL_Color veil);
    // Nothing is veiled any more: the pixels go.
    void Drop();

private:
    SDL_Renderer* renderer;
    SurfacePtr pixels;  // what lies under the veil
    TexturePtr veiled;  // the veiled picture, of the same size
    bool fresh = true;  // nothing kept yet
};

}  // namespace Engine
