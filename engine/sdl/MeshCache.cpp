#include "engine/sdl/MeshCache.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Rounds a value that is not negative, inline (a library call per vertex showed in the frame's profile).
int32_t RoundUp(float v) {
    return static_cast<int32_t>(v + 0.5f);
}
Uint8 Channel(float v) {
    return static_cast<Uint8>(RoundUp(Clamp01(v) * 255));
}
constexpr float kQuantum = 64;  // positions are compared to 1/64 of a pixel

uint64_t Hash(const std::vector<int32_t>& data) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (int32_t v : data) {
        h ^= static_cast<uint32_t>(v);
        h *= 1099511628211ull;
    }
    return h;
}
}  // namespace

MeshCache::~MeshCache() {
    Clear();
}

void MeshCache::Clear() {
    entries.clear();
    bytes = 0;
}

bool MeshCache::Draw(std::span<const DrawVertex> vertices, std::span<const int> indices, float scale) {
    const Rect bounds = BoundsOf(vertices);
    const float minX = bounds.xMin(), minY = bounds.yMin();
    const int width = static_cast<int>(std::ceil(bounds.width * scale)) + 2;  // a pixel of margin all round
    const int height = static_cast<int>(std::ceil(bounds.height * scale)) + 2;
    if (width > kMaxSide || height > kMaxSide || width * height < 64) return false;
    for (int i : indices)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return false;

    key.clear();
    key.push_back(RoundUp(scale * kQuantum));
    key.push_back(static_cast<int32_t>(vertices.size()));
    for (const auto& v : vertices) {
        key.push_back(RoundUp((v.position.x - minX) * kQuantum));
        key.push_back(RoundUp((v.position.y - minY) * kQuantum));
        key.push_back(static_cast<int32_t>(Channel(v.color.r) | Channel(v.color.g) << 8 |
                                           Channel(v.color.b) << 16 |
                                           static_cast<uint32_t>(Channel(v.color.a)) << 24));
    }
    key.insert(key.end(), indices.begin(), indices.end());
    const uint64_t hash = Hash(key);

    auto it = entries.find(hash);
    if (it == entries.end()) {
        // First sighting: remember the shape, draw directly.
        Entry e;
        e.shape = key;
        e.lastUsed = frame;
        entries.emplace(hash, std::move(e));
        return false;
    }
    Entry& e = it->second;
    if (e.shape != key) return false;  // a different mesh with the same hash: draw it directly
    e.lastUsed = frame;
    if (!e.texture) {
        e.texture = Picture(vertices, indices, {minX, minY}, scale, width, height);
        if (!e.texture) return false;
        e.width = width;
        e.height = height;
        e.scale = scale;
        bytes += static_cast<size_t>(width) * height * 4;
    }
    const SDL_FRect where{(std::round(minX * scale) - 1) / scale, (std::round(minY * scale) - 1) / scale,
                          static_cast<float>(e.width) / scale, static_cast<float>(e.height) / scale};
    SDL_RenderCopyF(renderer, e.texture.get(), nullptr, &where);
    return true;
}

TexturePtr MeshCache::Picture(std::span<const DrawVertex> vertices, std::span<const int> indices,
                              Vector2 corner, float scale, int width, int height) {
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    SDL_FillRect(surface.get(), nullptr, 0);
    if (const RendererPtr owned{SDL_CreateSoftwareRenderer(surface.get())}) {
        SDL_Renderer* side = owned.get();
        SDL_SetRenderDrawBlendMode(side, SDL_BLENDMODE_BLEND);
        scratch.resize(vertices.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            const auto& v = vertices[i];
            scratch[i] =
                SDL_Vertex{{(v.position.x - corner.x) * scale + 1, (v.position.y - corner.y) * scale + 1},
                           {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
                           {0, 0}};
        }
        SDL_RenderGeometry(side, nullptr, scratch.data(), static_cast<int>(scratch.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderFlush(side);
    }
    // Blending onto transparent pixels leaves colours multiplied by their alpha; the picture is
    // blended again when drawn, so divide it back out.
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            if (a == 0 || a == 255) continue;
            auto undo = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
            row[x] = a << 24 | undo((p >> 16) & 0xff) << 16 | undo((p >> 8) & 0xff) << 8 | undo(p & 0xff);
        }
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

void MeshCache::EndFrame() {
    if (bytes > kMaxBytes || entries.size() > kMaxEntries || frame % 120 == 0) Evict();
    ++frame;
}

void MeshCache::Evict() {
    // Shapes not seen for two seconds go; over budget, the least recently used go too.
    std::vector<std::pair<uint64_t, uint64_t>> order;  // last used, key
    for (auto& [k, e] : entries) order.emplace_back(e.lastUsed, k);
    std::sort(order.begin(), order.end());
    for (auto& [used, k] : order) {
        const bool stale = used + 120 < frame;
        const bool over = bytes > kMaxBytes * 3 / 4 || entries.size() > kMaxEntries * 3 / 4;
        if (!stale && !(over && used < frame)) break;
        Entry& e = entries[k];
        if (e.texture) bytes -= static_cast<size_t>(e.width) * e.height * 4;
        entries.erase(k);
    }
}

}  // namespace Engine
