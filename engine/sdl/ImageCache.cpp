#include "engine/sdl/ImageCache.h"

#include <SDL_image.h>
#include <png.h>

#include <chrono>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace Engine {

namespace {
// The header of a PNG file, read without decoding anything; false when it is not a PNG.
bool BeginPng(const std::string& file, png_image& image) {
    image = {};
    image.version = PNG_IMAGE_VERSION;
    return png_image_begin_read_from_file(&image, file.c_str()) != 0;
}

SDL_Point PngSize(const std::string& file) {
    png_image image;
    if (!BeginPng(file, image)) return {};
    const SDL_Point size{static_cast<int>(image.width), static_cast<int>(image.height)};
    png_image_free(&image);
    return size;
}

// Decodes a PNG straight into the 32-bit format its texture takes: ARGB8888 with alpha, RGB888 (the
// same bytes, the fourth unused) without, so an opaque picture is known to be one. False: not a PNG
// this reads (SDL_image decodes it); true with no surface: a PNG that cannot be read, error says why.
bool DecodePng(const std::string& file, SurfacePtr& surface, std::string& error) {
    png_image image;
    if (!BeginPng(file, image)) return false;
    if ((image.format & PNG_FORMAT_FLAG_LINEAR) != 0) {
        // 16 bits a channel: this path would take them for linear light and brighten them.
        png_image_free(&image);
        return false;
    }
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "PNG_FORMAT_BGRA is SDL's ARGB8888 on little-endian only");
    image.format = PNG_FORMAT_BGRA;  // in memory B, G, R, A
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                                 static_cast<int>(image.height), 32,
                                                 alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888));
    if (!surface) {
        error = SDL_GetError();
        png_image_free(&image);
        return true;
    }
    if (png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr) == 0) {
        error = image.message;
        surface.reset();
    }
    png_image_free(&image);
    return true;
}
}  // namespace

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

ImageCache::Entry& ImageCache::Find(std::string_view path) {
    auto it = entries.find(path);
    if (it != entries.end()) return it->second;
    std::string key(path);
    Entry entry;
    auto file = Resources::FilePath(key);
    if (!file) file = Resources::FilePath(key + ".png");
    if (!file) {
        Log::Warning("[SdlRenderer] No image resource " + key);
        entry.asked = true;  // nothing to decode
    } else {
        entry.file = *file;
        entry.size = PngSize(entry.file);
    }
    return entries.emplace(std::move(key), std::move(entry)).first->second;
}

SDL_Texture* ImageCache::Get(std::string_view path) {
    Entry& entry = Find(path);
    if (!entry.asked) {
        entry.asked = true;
        if (decodeAside)
            entry.decoding = std::async(std::launch::async, &ImageCache::Decode, entry.file);
        else
            entry.texture = MakeTexture(entry.file, Decode(entry.file));
    }
    if (entry.decoding.valid() && (!decodeAside || Ready(entry.decoding)))
        entry.texture = MakeTexture(entry.file, entry.decoding.get());
    if (entry.texture && entry.size.x <= 0)
        SDL_QueryTexture(entry.texture.get(), nullptr, nullptr, &entry.size.x, &entry.size.y);
    return entry.texture.get();
}

SDL_Point ImageCache::Size(std::string_view path) {
    // Decoded aside, the picture is wanted soon. Otherwise only a picture whose header says nothing
    // (not a PNG) is decoded to know its size.
    if (decodeAside || Find(path).size.x <= 0) Get(path);
    return Find(path).size;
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

// Runs on a worker when decoding aside: only libpng, SDL_image and the surface, never the renderer.
ImageCache::Decoded ImageCache::Decode(const std::string& file) {
    Decoded d;
    if (std::string error; !DecodePng(file, d.surface, error)) {
        d.surface.reset(IMG_Load(file.c_str()));
        if (!d.surface) d.error = IMG_GetError();
    } else if (!d.surface) {
        d.error = error;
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
