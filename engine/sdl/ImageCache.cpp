#include "engine/sdl/ImageCache.h"

#include <SDL_image.h>

#include <chrono>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace Engine {

bool ImageCache::Ready(const std::future<Decoded>& f) {
    return f.valid() && f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

ImageCache::~ImageCache() {
    Clear();
}

void ImageCache::Clear() {
    // A picture still being decoded is waited for: its surface goes with the decoding's end.
    entries.clear();
}

SDL_Texture* ImageCache::Get(std::string_view path) {
    auto it = entries.find(path);
    if (it == entries.end()) {
        std::string key(path);
        Entry entry;
        auto file = Resources::FilePath(key);
        if (!file) file = Resources::FilePath(key + ".png");
        if (!file) {
            Log::Warning("[SdlRenderer] No image resource " + key);
        } else {
            entry.file = *file;
            if (decodeAside)
                entry.decoding = std::async(std::launch::async, &ImageCache::Decode, entry.file);
            else
                entry.texture = MakeTexture(entry.file, Decode(entry.file));
        }
        it = entries.emplace(std::move(key), std::move(entry)).first;
    }
    Entry& entry = it->second;
    if (entry.decoding.valid() && (!decodeAside || Ready(entry.decoding)))
        entry.texture = MakeTexture(entry.file, entry.decoding.get());
    return entry.texture.get();
}

bool ImageCache::Pending() const {
    for (const auto& [path, entry] : entries)
        if (entry.decoding.valid()) return true;
    return false;
}

bool ImageCache::Arrived() const {
    for (const auto& [path, entry] : entries)
        if (Ready(entry.decoding)) return true;
    return false;
}

// Runs on a worker when decoding aside: only SDL_image and the surface, never the renderer.
ImageCache::Decoded ImageCache::Decode(const std::string& file) {
    Decoded d;
    d.surface.reset(IMG_Load(file.c_str()));
    if (!d.surface) {
        d.error = IMG_GetError();
        return d;
    }
    // A picture without alpha (24-bit colour) becomes a 32-bit texture: converted here, the texture is
    // a plain copy of it, where the conversion of a backdrop takes the main thread tens of milliseconds.
    if (!SDL_ISPIXELFORMAT_ALPHA(d.surface->format->format) && d.surface->format->BytesPerPixel == 3) {
        if (SDL_Surface* wide = SDL_ConvertSurfaceFormat(d.surface.get(), SDL_PIXELFORMAT_RGB888, 0))
            d.surface.reset(wide);
    }
    return d;
}

TexturePtr ImageCache::MakeTexture(const std::string& file, Decoded decoded) {
    if (!decoded.surface) {
        Log::Warning("[SdlRenderer] Cannot load the image " + file + ": " + decoded.error);
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, decoded.surface.get()));
    decoded.surface.reset();
    if (!texture) {
        Log::Warning("[SdlRenderer] Cannot make a texture of " + file + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace Engine
