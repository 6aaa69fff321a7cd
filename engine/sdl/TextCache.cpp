/*
 * Looks a string up under a binary key, renders it with SDL_ttf on a miss, and counts each
 * texture's bytes at four per pixel. Get stamps what it returns with the current frame number, and
 * EndFrame trims by those stamps before moving the number on. An entry pointer from Get stays
 * valid until EndFrame or Clear removes the entry.
 */
#include "engine/sdl/TextCache.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace Engine {

TextCache::~TextCache() {
    Clear();
}

void TextCache::Clear() {
    entries.clear();
    bytes = 0;
}

const TextCache::Entry* TextCache::Get(std::string_view font, bool bold, int pixelSize, int outline,
                                       std::string_view text) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    int face = -1;
    TTF_Font* ttf = fonts.Get(font, bold, text, pixelSize, outline, &face);
    if (!ttf) return nullptr;

    // A fixed-size binary prefix, then the text: building the key allocates nothing once warm.
    const int prefix[3] = {face, pixelSize, outline};
    key.assign(reinterpret_cast<const char*>(prefix), sizeof prefix);
    key += text;
    if (auto it = entries.find(key); it != entries.end()) {
        it->second.lastUsed = frame;
        return it->second.texture ? &it->second : nullptr;
    }

    Entry entry;
    entry.lastUsed = frame;
    // A string_view need not end in a zero byte, which SDL_ttf's C string needs, so the text is
    // copied into a reused buffer.
    terminated.assign(text);
    if (const SurfacePtr surface{
            TTF_RenderUTF8_Blended(ttf, terminated.c_str(), SDL_Color{255, 255, 255, 255})}) {
        entry.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
        entry.width = surface->w;
        entry.height = surface->h;
    }
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
        bytes += static_cast<size_t>(entry.width) * entry.height * 4;
    } else {
        Log::Warning("[SdlRenderer] Cannot render the text \"" + terminated + "\": " + SDL_GetError());
    }
    // A failure is stored too, with no texture and no bytes counted, so the same string is neither
    // rendered nor logged again until it is evicted.
    auto [it, inserted] = entries.emplace(key, std::move(entry));
    return it->second.texture ? &it->second : nullptr;
}

void TextCache::EndFrame() {
    // Evicting before the increment matters: entries used in this frame still have lastUsed equal
    // to frame, and Evict skips them.
    if (bytes > kMaxBytes || entries.size() > kMaxEntries) Evict();
    ++frame;
}

void TextCache::Evict() {
    // Least recently used first, down to three quarters of the budget; this frame's textures stay.
    std::vector<std::pair<uint64_t, const std::string*>> order;
    order.reserve(entries.size());
    for (auto& [k, entry] : entries)
        if (entry.lastUsed < frame) order.emplace_back(entry.lastUsed, &k);
    std::sort(order.begin(), order.end());
    for (auto& [used, k] : order) {
        // Stops only when both limits are met: 48 MiB and 1536 entries.
        if (bytes <= kMaxBytes * 3 / 4 && entries.size() <= kMaxEntries * 3 / 4) break;
        auto it = entries.find(*k);
        if (it->second.texture) bytes -= static_cast<size_t>(it->second.width) * it->second.height * 4;
        entries.erase(it);
    }
}

}  // namespace Engine
