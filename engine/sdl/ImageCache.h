#pragma once
// Textures of image resources (PNG files under the content folder), loaded once per renderer and kept.
// A path that cannot be loaded is reported once and then answers nothing.
//
// A window decodes its pictures aside (a worker thread per picture): a backdrop's PNG takes tens of
// milliseconds, and the first frame should not wait for it. Until a picture has arrived it answers
// nothing, so the frame is drawn without it; Arrived() tells the window to draw again once one has.
//
// A picture's size is read from its PNG header, without decoding it: a covering or fitted picture is
// laid out before its pixels are there, and asking its size decodes nothing. A PNG is decoded straight
// into the 32-bit format its texture takes (opaque ones without alpha), with no copy in between.
#include <SDL.h>

#include <future>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/sdl/SdlOwners.h"
namespace Engine {

class ImageCache {
public:
    explicit ImageCache(SDL_Renderer* target) : renderer(target) {}
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The texture of an image resource path, or nullptr (missing, unreadable, or still being decoded).
    SDL_Texture* Get(std::string_view path);
    // The picture's own size in pixels, {0, 0} while unknown (missing, unreadable, or not a PNG and still
    // being decoded aside). A PNG's is read from its header; where pictures are decoded aside, asking
    // starts the decoding, as the picture is to be drawn.
    SDL_Point Size(std::string_view path);
    void Clear();

    // On: pictures not asked for before are decoded aside. Off (a capture, a surface): every picture
    // is there when Get returns, including those still being decoded aside.
    void SetDecodeAside(bool value) { decodeAside = value; }
    // A picture decoded aside is waiting for its texture: the next frame shows it.
    bool Arrived() const;
    // Some picture is still being decoded aside, or has arrived and waits for its texture.
    bool Pending() const;

private:
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Decoded {
        SurfacePtr surface;
        std::string error;
    };
    struct Entry {
        std::string file;
        std::future<Decoded> decoding;  // valid while the picture is being decoded aside
        TexturePtr texture;
        bool asked = false;  // decoding started (or done)
        SDL_Point size{};    // from the header, or the decoded picture
    };
    Entry& Find(std::string_view path);
    static Decoded Decode(const std::string& file);
    static bool Ready(const std::future<Decoded>& decoding);
    TexturePtr MakeTexture(const std::string& file, Decoded decoded);

    SDL_Renderer* renderer;
    bool decodeAside = false;
    std::unordered_map<std::string, Entry, StringHash, std::equal_to<>> entries;
};

}  // namespace Engine
