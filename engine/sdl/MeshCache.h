#pragma once
// Pictures of plain-coloured meshes for the software renderer, which fills triangles pixel by pixel and
// slowly: a mesh drawn again unchanged (the same shape, colours and size, wherever it is) is drawn
// once into a texture and then copied, which is many times cheaper. A mesh is pictured on its second
// appearance, so shapes that change every frame (a line following the finger) are drawn directly and
// cost nothing extra. Placement is rounded to whole pixels of the frame.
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

    // Draws the mesh from its picture and returns true, or returns false: draw it directly.
    // scale: frame pixels per output pixel (the supersampling factor).
    bool Draw(std::span<const DrawVertex> vertices, std::span<const int> indices, float scale);
    void EndFrame();
    void Clear();
    size_t Count() const { return entries.size(); }

private:
    struct Entry {
        std::vector<int32_t> shape;  // quantised, relative to the mesh's corner: compared on every hit
        TexturePtr texture;
        int width = 0, height = 0;
        float scale = 1;
        uint64_t lastUsed = 0;
    };
    TexturePtr Picture(std::span<const DrawVertex> vertices, std::span<const int> indices, Vector2 corner,
                       float scale, int width, int height);
    void Evict();

    SDL_Renderer* renderer;
    std::unordered_map<uint64_t, Entry> entries;
    std::vector<int32_t> key;
    std::vector<SDL_Vertex> scratch;
    size_t bytes = 0;
    uint64_t frame = 1;

    static constexpr size_t kMaxBytes = 48u << 20;
    static constexpr size_t kMaxEntries = 4096;
    static constexpr int kMaxSide = 1024;
};

}  // namespace Engine
