#pragma once
// Pictures of plain-coloured meshes for the software renderer, which fills triangles pixel by pixel and
// slowly: a mesh drawn again unchanged (the same shape, colours and size, wherever it is) is drawn
// once into a texture and then copied, which is many times cheaper. A mesh is pictured on its second
// appearance, so shapes that change every frame (a line following the finger) are drawn directly and
// cost nothing extra. Placement is rounded to whole pixels of the frame.
//
// A mesh that is another one stretched or faded (a card that scales in, a button that fades) is one
// family: while its size or opacity changes from frame to frame it is drawn from a picture of the family
// made at full opacity, stretched and faded as the frame needs, and pictured anew only when it grows
// past what stretching shows well. Once it stays put it gets a picture of its own, so that a mesh at
// rest always looks exactly as drawing it directly does.
#include <SDL.h>

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/Backend.h"
#include "engine/sdl/SdlOwners.h"

namespace Engine {

class MeshCache {
public:
    explicit MeshCache(SDL_Renderer* target) : renderer(target) {}
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // How a mesh was drawn: not at all (draw it directly), from a picture exactly as drawing it would
    // be, or roughly, from a picture stretched or faded (draw it again in the next frame, by when it
    // may have a picture of its own).
    enum class Drawn { No, Exactly, Roughly };
    // The picture a textured mesh shows: its texture on the renderer drawn to, and what tells the
    // picture apart from any other (its path's hash), as a texture's address may be taken again.
    struct Picturing {
        SDL_Texture* texture = nullptr;
        uint64_t id = 0;
    };
    // scale: frame pixels per output pixel (the supersampling factor); mayStretch: a rough drawing
    // will be drawn again (else only exact pictures are used).
    Drawn Draw(std::span<const DrawVertex> vertices, std::span<const int> indices, float scale,
               bool mayStretch, Picturing textured);
    void EndFrame();
    void Clear();
    // Families of shapes known, and pictures kept.
    size_t Count() const { return families.size(); }
    size_t PictureCount() const;

private:
    struct Picture {
        TexturePtr texture;
        int width = 0, height = 0;                  // the texture's pixels, a pixel of margin all round
        int32_t sizeKey[2] = {0, 0};                // the mesh's quantised size it was made at
        float contentWidth = 0, contentHeight = 0;  // the same, in output pixels
        float peak = 1;                             // the highest opacity of its vertices as pictured
        uint64_t lastUsed = 0;
        // A picture made at full opacity to be stretched and faded keeps its pixels: stretching and
        // fading them here and copying the result is several times cheaper than the software
        // renderer's own smooth, alpha-modulated copy.
        SurfacePtr pixels;
    };
    struct Family {
        std::vector<int32_t> exact;  // the vertex count, colours at full opacity, indices
        std::vector<float> shape;    // each vertex's place within the mesh's bounds, 0..1
        std::vector<Picture> pictures;
        int32_t seenSize[2] = {-1, -1};  // the last sighting without a picture of its own
        float seenPeak = -1;
        uint64_t seenFrame = 0;
        uint64_t lastUsed = 0;
    };
    // What the mesh being drawn is, worked out once per Draw.
    struct Sighting {
        Rect bounds;
        float scale = 1, peak = 1;
        int32_t sizeKey[2] = {0, 0};
    };

    bool SameShape(const Family& family, const Sighting& at) const;
    Picture* MakePicture(Family& family, std::span<const DrawVertex> vertices, std::span<const int> indices,
                         const Sighting& at, bool fullOpacity, SDL_Texture* texture);
    // A plain mesh's picture, drawn aside by a software renderer of its own; with its pixels where
    // asked.
    TexturePtr PictureOf(std::span<const DrawVertex> vertices, std::span<const int> indices,
                         const Sighting& at, bool fullOpacity, int width, int height, SurfacePtr* pixels);
    // A textured mesh's picture, drawn by the renderer itself into a texture of its own (its
    // pictures belong to it); with its pixels where it is to be faded.
    TexturePtr DrawTextured(std::span<const DrawVertex> vertices, std::span<const int> indices,
                            const Sighting& at, float opacity, SDL_Texture* texture, int width, int height,
                            SurfacePtr* pixels);
    void DrawExact(const Picture& picture, const Sighting& at);
    void DrawStretched(const Picture& picture, const Sighting& at);
    // The picture's pixels stretched to width x height, their alpha scaled by alpha / 255, in a texture
    // kept for it (nullptr where it cannot be made).
    SDL_Texture* Resampled(const Picture& picture, Uint8 alpha, int width, int height);
    void DropPictures(Family& family, bool stale);
    void Evict();

    // Whether a picture of this many pixels may still be made this frame: making one costs about as much
    // as drawing the mesh directly, so a frame that makes several large ones (a card and its shadow
    // arriving at rest) leaves some to the next frames. The first of a frame is always made.
    bool MayPicture(int width, int height) const;

    SDL_Renderer* renderer;
    std::unordered_map<uint64_t, Family> families;
    size_t picturedThisFrame = 0;  // pixels
    std::vector<int32_t> key;
    std::vector<float> shape;
    std::vector<SDL_Vertex> scratch;
    TexturePtr resampled;  // at least as large as the largest stretched picture
    int resampledWidth = 0, resampledHeight = 0;
    std::vector<int> columns;  // the picture's column each pixel of a stretched row takes
    size_t bytes = 0;
    uint64_t frame = 1;

    static constexpr size_t kMaxBytes = 48u << 20;
    static constexpr size_t kMaxEntries = 4096;
    static constexpr size_t kPicturesPerFamily = 3;
    static constexpr int kMaxSide = 2048;
    static constexpr size_t kPicturePixelsPerFrame = 1200 * 1200;
};

}  // namespace Engine
