/*
 * Loads image files into SDL textures on first request and answers later requests from a map,
 * which owns the textures. Failures are stored as null, so they are not tried again until Clear.
 */
#include "engine/sdl/ImageCache.h"

#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace Engine {

ImageCache::~ImageCache() {
    Clear();
}

void ImageCache::Clear() {
    // Textures handed out earlier are invalid after this. It must run while the renderer still
    // exists, since destroying an SDL renderer frees its textures too.
    for (auto& [path, texture] : textures)
        if (texture) SDL_DestroyTexture(texture);
    textures.clear();
}

SDL_Texture* ImageCache::Get(std::string_view path) {
    if (auto it = textures.find(path); it != textures.end()) return it->second;
    std::string key(path);
    SDL_Texture* texture = Load(key);
    textures.emplace(std::move(key), texture);
    return texture;
}

SDL_Texture* ImageCache::Load(const std::string& path) {
    auto file = Resources::FilePath(path);
    // A path may leave out the extension: "ui/star" also finds "ui/star.png".
    if (!file) file = Resources::FilePath(path + ".png");
    if (!file) {
        Log::Warning("[SdlRenderer] No image resource " + path);
        return nullptr;
    }
    SDL_Surface* surface = IMG_Load(file->c_str());
    if (!surface) {
        Log::Warning("[SdlRenderer] Cannot load the image " + *file + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        Log::Warning("[SdlRenderer] Cannot make a texture of " + *file + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace Engine
