#pragma once
// Textures of rendered strings, keyed by face, pixel size, outline width and text. Strings are
// rendered white so one texture serves every colour (the draw tints it). Textures unused for a while
// are dropped when the cache grows past its budget.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlOwners.h"

namespace Engine {

class TextCache {
public:
    struct Entry {
        TexturePtr texture;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };

    TextCache(SDL_Renderer* target, SdlFonts& fontSet) : renderer(target), fonts(fontSet) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of one run of text, or nullptr (empty text, no font, or a string too large to render).
    const Entry* Get(std::string_view font, bool bold, int pixelSize, int outline, std::string_view text);
    // Ends a frame: keeps the cache within its budget.
    void EndFrame();
    void Clear();
    size_t Count() const { return entries.size(); }

    static constexpr size_t kMaxBytes = 64u << 20;
    static constexpr size_t kMaxEntries = 2048;

private:
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    void Evict();

    SDL_Renderer* renderer;
    SdlFonts& fonts;
    std::unordered_map<std::string, Entry, StringHash, std::equal_to<>> entries;
    std::string key, terminated;
    size_t bytes = 0;
    uint64_t frame = 1;
};

}  // namespace Engine
