/*
 * Keeps a copy of the screen in a surface, blends a veil colour into it row by row on the
 * processor, and copies the result to the target through a streaming texture. Ready must succeed
 * before Keep, and Keep before Draw. A failure in Ready or Keep drops both pictures and makes the
 * layer fresh again, so the screen has to be kept anew.
 */
#include "engine/sdl/VeilLayer.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {

namespace {
// One row under the veil: each channel c under the veil's v at opacity a becomes
// (c (255 - a) + v a) / 255, rounded, each channel worked in 16 bits.
void VeilRow(const uint32_t* from, uint32_t* to, int count, SDL_Color veil) {
    const uint32_t a = veil.a, keep = 255 - a;
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time, two to a register half; the bytes of a pixel are blue, green, red, alpha.
    const __m128i zero = _mm_setzero_si128();
    const __m128i keepBy = _mm_set1_epi16(static_cast<short>(keep));
    // The largest sum of a lane is 255 * 255 + 128 = 65153, which fits 16 unsigned bits; the cast
    // to short only carries the bits.
    auto lane = [&](uint32_t channel) { return static_cast<short>(channel * a + 128); };
    const __m128i add = _mm_setr_epi16(lane(veil.b), lane(veil.g), lane(veil.r), lane(255), lane(veil.b),
                                       lane(veil.g), lane(veil.r), lane(255));
    // Adding v >> 8 before the last shift divides by 255 with rounding. A channel of 200 under
    // black at opacity 128 gives 200 * 127 + 128 = 25528, then (25528 + 99) >> 8 = 100, where
    // 25400 / 255 is 99.6.
    auto blend = [&](__m128i v) {
        v = _mm_add_epi16(_mm_mullo_epi16(v, keepBy), add);
        return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
    };
    for (; x + 4 <= count; x += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        const __m128i low = blend(_mm_unpacklo_epi8(p, zero)), high = blend(_mm_unpackhi_epi8(p, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_packus_epi16(low, high));
    }
#endif
    // Two channels at a time (alpha with green, red with blue), each in its own 16 bits.
    const uint32_t addRb = (static_cast<uint32_t>(veil.r) << 16 | veil.b) * a + 0x00800080u;
    const uint32_t addAg = (255u << 16 | veil.g) * a + 0x00800080u;
    auto divide = [](uint32_t v) { return ((v + ((v >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu; };
    // Takes the last zero to three pixels after the SSE2 loop, or the whole row without SSE2; the
    // arithmetic is the same, so no seam shows.
    for (; x < count; ++x) {
        const uint32_t p = from[x];
        const uint32_t rb = divide((p & 0x00ff00ffu) * keep + addRb);
        const uint32_t ag = divide(((p >> 8) & 0x00ff00ffu) * keep + addAg);
        to[x] = ag << 8 | rb;
    }
}
}  // namespace

bool VeilLayer::Ready(PixelBox screen) {
    if (pixels && pixels->w == screen.width && pixels->h == screen.height) return true;
    Drop();
    pixels.reset(
        SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (pixels)
        veiled.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                       screen.width, screen.height));
    // Drop has cleared the texture above, so this one test also covers a surface that could not be
    // made.
    if (!veiled) {
        Drop();
        return false;
    }
    // The veil is already worked into these pixels, so the copy must replace the target, not blend
    // with it.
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
    // Any part clears the flag, so the first Keep after a drop has to cover the whole screen;
    // later ones can be just what changed.
    fresh = false;
}

bool VeilLayer::Draw(PixelBox box, SDL_Color veil) {
    // The rows below are read straight from memory, so a box reaching outside the kept picture is
    // refused here.
    if (!pixels || fresh || box.Empty() || box.x < 0 || box.y < 0 || box.xMax() > pixels->w ||
        box.yMax() > pixels->h)
        return false;
    const SDL_Rect part{box.x, box.y, box.width, box.height};
    void* out = nullptr;
    int pitch = 0;
    // The locked memory starts at the corner of part and need not hold the old pixels, so rows
    // count from zero and every pixel of the box is written.
    if (SDL_LockTexture(veiled.get(), &part, &out, &pitch) != 0) return false;
    for (int y = 0; y < box.height; ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels->pixels) +
                                                             (box.y + y) * pixels->pitch) +
                           box.x;
        VeilRow(from, reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) + y * pitch), box.width, veil);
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
