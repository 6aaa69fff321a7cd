#include "engine/sdl/ScaledImageCache.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace Engine {

ScaledImageCache::~ScaledImageCache() {
    Clear();
}

void ScaledImageCache::Clear() {
    entries.clear();
    bytes = 0;
}

size_t ScaledImageCache::Count() const {
    return static_cast<size_t>(std::count_if(entries.begin(), entries.end(),
                                             [](const auto& kv) { return kv.second.texture != nullptr; }));
}

bool ScaledImageCache::Draw(std::string_view path, SDL_Texture* texture, const SDL_Rect& src,
                            const SDL_FRect& dst, SDL_Color color, float scale) {
    // The renderer truncates a copy's frame rectangle to whole pixels: the copy is made at that size, so
    // drawing it needs no scaling at all.
    if (!(dst.w * scale <= kMaxSide && dst.h * scale <= kMaxSide)) return false;  // also NaN
    const int width = static_cast<int>(dst.w * scale), height = static_cast<int>(dst.h * scale);
    if (width <= 0 || height <= 0 || width * height < kMinPixels) return false;
    // A picture at its own size in the frame's format is a plain copy already. One in another format
    // (a picture without alpha is kept as 24-bit colour) goes through a slow general blend on every
    // draw: its copy is kept in the frame's format.
    Uint32 format = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) return false;
    if (width == src.w && height == src.h && format == kFormat) return false;
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (size > kMaxBytes / 2) return false;

    key.assign(path);
    for (int v : {src.x, src.y, src.w, src.h, width, height}) {
        key += '|';
        key += std::to_string(v);
    }
    auto it = entries.find(key);
    if (it == entries.end()) {
        // First sighting: remember it, draw directly.
        Entry sighting;
        sighting.lastUsed = frame;
        entries.emplace(key, std::move(sighting));
        return false;
    }
    Entry& e = it->second;
    e.lastUsed = frame;
    if (e.failed) return false;
    if (!e.texture) {
        e.texture = Scale(texture, src, width, height, !SDL_ISPIXELFORMAT_ALPHA(format), e.opaque);
        if (!e.texture) {
            e.failed = true;  // said once; drawn directly from now on
            return false;
        }
        e.bytes = size;
        bytes += size;
    }
    // An opaque picture drawn at full alpha covers what is below: copied without blending, row by row.
    SDL_Texture* copy = e.texture.get();
    SDL_SetTextureBlendMode(copy, e.opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(copy, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(copy, color.a);
    SDL_RenderCopyF(renderer, copy, nullptr, &dst);
    return true;
}

TexturePtr ScaledImageCache::Scale(SDL_Texture* source, const SDL_Rect& src, int width, int height,
                                   bool sourceOpaque, bool& opaque) {
    TexturePtr scaled(SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!scaled) {
        Log::Warning(std::string("[SdlRenderer] Cannot keep a scaled picture: ") + SDL_GetError());
        return nullptr;
    }
    // Drawn into the copy the way the frame would have been, then the frame's state put back: its target
    // (the large frame while supersampling), scale and clip.
    SDL_Texture* frameTarget = SDL_GetRenderTarget(renderer);
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);

    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(source, &mode);
    bool ok = SDL_SetRenderTarget(renderer, scaled.get()) == 0;
    if (ok) {
        // The picture's own pixels, alpha included; tint and blending apply when the copy is drawn.
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        ok = SDL_RenderCopy(renderer, source, &src, nullptr) == 0;
        SDL_SetTextureBlendMode(source, mode);
        opaque = sourceOpaque;
        if (ok && !opaque) {
            // A picture saved with an alpha channel is often opaque all the same (a backdrop).
            pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
            opaque = SDL_RenderReadPixels(renderer, nullptr, kFormat, pixels.data(), width * 4) == 0 &&
                     std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return (p >> 24) == 0xff; });
            pixels.clear();
            pixels.shrink_to_fit();
        }
    }
    SDL_SetRenderTarget(renderer, frameTarget);
    SDL_RenderSetScale(renderer, scaleX, scaleY);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    if (!ok) return nullptr;
    SDL_SetTextureScaleMode(scaled.get(), SDL_ScaleModeNearest);
    return scaled;
}

void ScaledImageCache::EndFrame() {
    if (bytes > kMaxBytes || entries.size() > kMaxEntries || frame % 120 == 0) Evict();
    ++frame;
}

void ScaledImageCache::Evict() {
    // Copies not drawn for two seconds go; over budget, the least recently used go too.
    std::vector<std::pair<uint64_t, std::string>> order;  // last used, key
    order.reserve(entries.size());
    for (auto& [k, e] : entries) order.emplace_back(e.lastUsed, k);
    std::sort(order.begin(), order.end());
    for (auto& [used, k] : order) {
        const bool stale = used + 120 < frame;
        const bool over = bytes > kMaxBytes * 3 / 4 || entries.size() > kMaxEntries * 3 / 4;
        if (!stale && !(over && used < frame)) break;
        auto it = entries.find(k);
        if (it->second.texture) bytes -= it->second.bytes;
        entries.erase(it);
    }
}

}  // namespace Engine
