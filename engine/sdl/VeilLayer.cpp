#include "engine/sdl/VeilLayer.h"

namespace Engine {

bool VeilLayer::Ready(PixelBox screen) {
    if (pixels && pixels->w == screen.width && pixels->h == screen.height) return true;
    Drop();
    pixels.reset(
        SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (pixels)
        veiled.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                       screen.width, screen.height));
    if (!veiled) {
        Drop();
        return false;
    }
    SDL_SetTextureBlendMode(veiled.get(), SDL_BLENDMODE_NONE);
    return true;
}

void VeilLayer::Keep(PixelBox part) {
    if (!pixels || part.Empty()) return;
    const SDL_Rect rect{part.x, part.y, part.width, part.height};
    auto* at = static_cast<uint8_t*>(pixels->pixels) + part.y * pixels->pitch + part.x * 4;
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ARGB8888, at, pixels->pitch) != 0) {
        Drop();
        return;
    }
    fresh = false;
}

bool VeilLayer::Draw(PixelBox box, SDL_Color veil) {
    if (!pixels || fresh || box.Empty() || box.x < 0 || box.y < 0 || box.xMax() > pixels->w ||
        box.yMax() > pixels->h)
        return false;
    const SDL_Rect part{box.x, box.y, box.width, box.height};
    void* out = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(veiled.get(), &part, &out, &pitch) != 0) return false;
    // Each channel c under the veil's v at opacity a becomes (c (255 - a) + v a) / 255, rounded: two
    // channels at a time (alpha with green, red with blue), each in its own 16 bits.
    const uint32_t a = veil.a, keep = 255 - a;
    const uint32_t addRb = (static_cast<uint32_t>(veil.r) << 16 | veil.b) * a + 0x00800080u;
    const uint32_t addAg = (255u << 16 | veil.g) * a + 0x00800080u;
    auto divide = [](uint32_t v) { return ((v + ((v >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu; };
    for (int y = 0; y < box.height; ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels->pixels) +
                                                             (box.y + y) * pixels->pitch) +
                           box.x;
        auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) + y * pitch);
        for (int x = 0; x < box.width; ++x) {
            const uint32_t p = from[x];
            const uint32_t rb = divide((p & 0x00ff00ffu) * keep + addRb);
            const uint32_t ag = divide(((p >> 8) & 0x00ff00ffu) * keep + addAg);
            to[x] = ag << 8 | rb;
        }
    }
    SDL_UnlockTexture(veiled.get());
    return SDL_RenderCopy(renderer, veiled.get(), &part, &part) == 0;
}

void VeilLayer::Drop() {
    veiled.reset();
    pixels.reset();
    fresh = true;
}

}  // namespace Engine
