#pragma once
// Textures of image resources (PNG files under the content folder), loaded once per renderer and kept.
// A path that cannot be loaded is reported once and then answers nothing.
#include <SDL.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

class ImageCache {
public:
    explicit ImageCache(SDL_Renderer* target) : renderer(target) {}
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The texture of an image resource path, or nullptr.
    SDL_Texture* Get(std::string_view path);
    void Clear();

private:
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    SDL_Texture* Load(const std::string& path);

    SDL_Renderer* renderer;
    std::unordered_map<std::string, SDL_Texture*, StringHash, std::equal_to<>> textures;
};

}  // namespace Engine
