#pragma once
// Pictures kept ready at the size and in the pixel format they are drawn in, for the software renderer:
// a scaled copy is filtered pixel by pixel on every draw, and a copy from another format (a picture
// without alpha) is blended through SDL's slow general path; for a full-screen backdrop either is most
// of a frame. A picture drawn again at the same size (the same texture, part of it and size in frame
// pixels) is made once into a texture of that size in the frame's format, then copied as it is, and an
// opaque one without blending. Like the mesh pictures, a copy is made on the second sighting, so a
// picture whose size animates costs nothing extra; copies unused for two seconds, or over the memory
// budget, are let go.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/sdl/SdlOwners.h"

namespace Engine {

class ScaledImageCache {
public:
    explicit ScaledImageCache(SDL_Renderer* target) : renderer(target) {}
    ~ScaledImageCache();
    ScaledImageCache(const ScaledImageCache&) = delete;
    ScaledImageCache& operator=(const ScaledImageCache&) = delete;

    // Copies src of the texture (the image resource `path`) onto dst, given in output pixels at
    // `scale` frame pixels each, tinted by color, from a copy already at that size: true. False, having
    // drawn nothing: draw it directly (a plain copy already, too small to matter, the first sighting, or
    // no copy could be made).
    bool Draw(std::string_view path, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
              SDL_Color color, float scale);
    void EndFrame();
    void Clear();
    // Scaled copies held (not counting sightings still waiting for their second draw).
    size_t Count() const;

private:
    struct Entry {
        TexturePtr texture;  // made on the second sighting
        size_t bytes = 0;
        uint64_t lastUsed = 0;
        bool opaque = false;  // every pixel is: drawn at full alpha, it needs no blending
        bool failed = false;  // no copy could be made
    };
    TexturePtr Scale(SDL_Texture* source, const SDL_Rect& src, int width, int height, bool sourceOpaque,
                     bool& opaque);
    void Evict();

    SDL_Renderer* renderer;
    std::unordered_map<std::string, Entry> entries;
    std::string key;
    std::vector<uint32_t> pixels;
    size_t bytes = 0;
    uint64_t frame = 1;

    static constexpr size_t kMaxBytes = 64u << 20;
    static constexpr size_t kMaxEntries = 256;
    static constexpr float kMaxSide = 8192;
    static constexpr int kMinPixels = 32 * 32;                   // smaller pictures cost little however drawn
    static constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;  // the frame's, and the large frame's
};

}  // namespace Engine
