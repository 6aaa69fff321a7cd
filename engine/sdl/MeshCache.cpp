#include "engine/sdl/MeshCache.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/sdl/RectanglePairs.h"

namespace Engine {

namespace {
// Rounds a value that is not negative, inline (a library call per vertex showed in the frame's profile).
int32_t RoundUp(float v) {
    return static_cast<int32_t>(v + 0.5f);
}
Uint8 Channel(float v) {
    return static_cast<Uint8>(RoundUp(Clamp01(v) * 255));
}
constexpr float kQuantum = 64;  // sizes are compared to 1/64 of a pixel
// Shapes are told apart where a vertex is more than this many pixels of the frame from where the
// family's shape puts it.
constexpr float kShapeTolerance = 1.0f / 32;
// The family's hash places vertices to 1/64 of the mesh's size, far coarser than float rounding, so
// that a mesh stretched to any size hashes alike.
constexpr float kCoarse = 64;
// How much larger than it was made a picture is drawn while its mesh changes size; past that it is
// made again at the size needed.
constexpr float kMaxStretch = 1.25f;
constexpr uint64_t kStaleFrames = 120;  // two seconds at 60 frames a second
constexpr uint64_t kPrime = 1099511628211ull;

uint64_t Hash(const std::vector<int32_t>& data) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (int32_t v : data) {
        h ^= static_cast<uint32_t>(v);
        h *= kPrime;
    }
    return h;
}
// A channel divided by its alpha, rounded, for every alpha and channel: looked up rather than divided,
// since a large translucent picture (a card's soft shadow) is millions of divisions.
const std::array<std::array<uint8_t, 256>, 256>& Unpremultiplied() {
    static const auto table = [] {
        std::array<std::array<uint8_t, 256>, 256> t{};
        for (uint32_t a = 1; a < 256; ++a)
            for (uint32_t c = 0; c < 256; ++c)
                t[a][c] = static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
        return t;
    }();
    return table;
}
size_t BytesOf(int width, int height) {
    return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}
// A picture's bytes: its texture, and its pixels where it keeps them.
size_t BytesOf(const SDL_Surface* pixels, int width, int height) {
    return BytesOf(width, height) * (pixels ? 2 : 1);
}
}  // namespace

MeshCache::~MeshCache() {
    Clear();
}

void MeshCache::Clear() {
    families.clear();
    resampled.reset();
    resampledWidth = resampledHeight = 0;
    bytes = 0;
}

size_t MeshCache::PictureCount() const {
    size_t n = 0;
    for (const auto& [hash, family] : families) n += family.pictures.size();
    return n;
}

bool MeshCache::SameShape(const Family& family, const Sighting& at) const {
    if (family.shape.size() != shape.size()) return false;
    const float pixels = std::max(at.bounds.width, at.bounds.height) * at.scale;
    const float tolerance = kShapeTolerance / pixels;
    for (size_t i = 0; i < shape.size(); ++i)
        if (std::abs(shape[i] - family.shape[i]) > tolerance) return false;
    return true;
}

MeshCache::Drawn MeshCache::Draw(std::span<const DrawVertex> vertices, std::span<const int> indices,
                                 float scale, bool mayStretch, Picturing textured) {
    // Textured pictures are drawn by the renderer at its own scale: only where it draws one to one.
    if (textured.texture && scale != 1) return Drawn::No;
    Sighting at;
    at.bounds = BoundsOf(vertices);
    at.scale = scale;
    const int width =
        static_cast<int>(std::ceil(at.bounds.width * scale)) + 2;  // a pixel of margin all round
    const int height = static_cast<int>(std::ceil(at.bounds.height * scale)) + 2;
    if (width > kMaxSide || height > kMaxSide || width * height < 64) return Drawn::No;
    if (!(at.bounds.width > 0 && at.bounds.height > 0)) return Drawn::No;
    for (int i : indices)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return Drawn::No;
    float peak = 0;
    for (const auto& v : vertices) peak = std::max(peak, v.color.a);
    if (!(peak > 0)) return Drawn::No;
    at.peak = std::min(peak, 1.0f);
    at.sizeKey[0] = RoundUp(at.bounds.width * scale * kQuantum);
    at.sizeKey[1] = RoundUp(at.bounds.height * scale * kQuantum);

    // The family: what stays the same however the mesh is stretched or faded.
    key.clear();
    key.push_back(RoundUp(scale * kQuantum));
    key.push_back(static_cast<int32_t>(vertices.size()));
    if (textured.texture) {
        // The picture, and where each vertex reads it (to 1/4096, which float noise in a mesh that
        // scales does not reach).
        const auto address = reinterpret_cast<uintptr_t>(textured.texture);
        for (uint64_t word : {textured.id, static_cast<uint64_t>(address)}) {
            key.push_back(static_cast<int32_t>(word & 0xffffffffu));
            key.push_back(static_cast<int32_t>(word >> 32));
        }
        for (const auto& v : vertices) {
            key.push_back(static_cast<int32_t>(std::floor(v.uv.x * 4096 + 0.5f)));
            key.push_back(static_cast<int32_t>(std::floor(v.uv.y * 4096 + 0.5f)));
        }
    }
    shape.clear();
    const float minX = at.bounds.xMin(), minY = at.bounds.yMin();
    const float across = 1 / at.bounds.width, down = 1 / at.bounds.height;
    for (const auto& v : vertices) {
        key.push_back(static_cast<int32_t>(Channel(v.color.r) | Channel(v.color.g) << 8 |
                                           Channel(v.color.b) << 16 |
                                           static_cast<uint32_t>(Channel(v.color.a / at.peak)) << 24));
        shape.push_back((v.position.x - minX) * across);
        shape.push_back((v.position.y - minY) * down);
    }
    key.insert(key.end(), indices.begin(), indices.end());
    uint64_t hash = Hash(key);
    for (float s : shape) hash = (hash ^ static_cast<uint32_t>(RoundUp(s * kCoarse))) * kPrime;

    auto it = families.find(hash);
    if (it == families.end() || it->second.exact != key || !SameShape(it->second, at)) {
        // First sighting (or another shape with the same hash, which takes its place): draw directly.
        Family& family = families[hash];
        DropPictures(family, false);
        family.exact = key;
        family.shape = shape;
        family.seenSize[0] = at.sizeKey[0];
        family.seenSize[1] = at.sizeKey[1];
        family.seenPeak = at.peak;
        family.seenFrame = frame;
        family.lastUsed = frame;
        return Drawn::No;
    }
    Family& family = it->second;
    family.lastUsed = frame;
    const Uint8 peak8 = Channel(at.peak);
    for (Picture& p : family.pictures)
        if (p.sizeKey[0] == at.sizeKey[0] && p.sizeKey[1] == at.sizeKey[1] && Channel(p.peak) == peak8) {
            p.lastUsed = frame;
            DrawExact(p, at);
            return Drawn::Exactly;
        }

    const bool seenSame = family.seenSize[0] == at.sizeKey[0] && family.seenSize[1] == at.sizeKey[1] &&
                          Channel(family.seenPeak) == peak8;
    const bool changing = !seenSame && family.seenFrame < frame;
    family.seenSize[0] = at.sizeKey[0];
    family.seenSize[1] = at.sizeKey[1];
    family.seenPeak = at.peak;
    family.seenFrame = frame;
    const bool affordable = MayPicture(width, height);
    if ((seenSame && affordable) || !mayStretch) {
        // Seen twice as it is: a picture of its own, exactly as drawing it would be.
        if (!seenSame || !affordable) return Drawn::No;
        const Picture* made = MakePicture(family, vertices, indices, at, false, textured.texture);
        if (!made) return Drawn::No;
        DrawExact(*made, at);
        return Drawn::Exactly;
    }

    // Stretching or fading: the nearest picture of the family that is not too small, at least as opaque;
    // one that keeps its pixels (made to be stretched) where there is one, as it is much the cheaper
    // to stretch, or else where one can be made now.
    Picture *best = nullptr, *bestKept = nullptr;
    float bestStretch = 0, bestKeptStretch = 0;
    for (Picture& p : family.pictures) {
        if (p.peak + 0.5f / 255 < at.peak) continue;
        const float stretch = std::max(at.bounds.width / p.contentWidth, at.bounds.height / p.contentHeight);
        if (stretch > kMaxStretch) continue;
        // Shrinking shows better than enlarging; among either, the least of it.
        auto better = [stretch](const Picture* than, float thanStretch) {
            return !than || ((stretch <= 1) != (thanStretch <= 1) ? stretch <= 1
                             : stretch <= 1                       ? stretch > thanStretch
                                                                  : stretch < thanStretch);
        };
        if (better(best, bestStretch)) best = &p, bestStretch = stretch;
        if (p.pixels && better(bestKept, bestKeptStretch)) bestKept = &p, bestKeptStretch = stretch;
    }
    if (bestKept)
        best = bestKept;
    else if (changing && affordable)
        if (Picture* made = MakePicture(family, vertices, indices, at, true, textured.texture)) best = made;
    if (!best) return Drawn::No;
    best->lastUsed = frame;
    DrawStretched(*best, at);
    return Drawn::Roughly;
}

bool MeshCache::MayPicture(int width, int height) const {
    return picturedThisFrame == 0 ||
           picturedThisFrame + static_cast<size_t>(width) * static_cast<size_t>(height) <=
               kPicturePixelsPerFrame;
}

TexturePtr MeshCache::DrawTextured(std::span<const DrawVertex> vertices, std::span<const int> indices,
                                   const Sighting& at, float opacity, SDL_Texture* texture, int width,
                                   int height, SurfacePtr* pixels) {
    TexturePtr picture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!picture) return nullptr;
    // What the frame being drawn has set, put back once the picture is drawn.
    SDL_Texture* const drawingTo = SDL_GetRenderTarget(renderer);
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    SDL_BlendMode textureBlend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &textureBlend);
    bool drawn = SDL_SetRenderTarget(renderer, picture.get()) == 0;
    if (drawn) {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        // Texels as they are, times the vertices' colours, onto the clear picture: its colours are
        // not multiplied by their alpha, as a picture to be blended must be (the mesh's triangles do not
        // overlap).
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        scratch.resize(vertices.size());
        const Vector2 corner{at.bounds.xMin(), at.bounds.yMin()};
        for (size_t i = 0; i < vertices.size(); ++i) {
            const auto& v = vertices[i];
            scratch[i] = SDL_Vertex{
                {v.position.x - corner.x + 1, v.position.y - corner.y + 1},
                {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a * opacity)},
                {v.uv.x, v.uv.y}};
        }
        drawn = RenderTriangles(renderer, texture, ArraysOf(scratch), indices) == 0;
        if (drawn && pixels) {
            pixels->reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
            if (*pixels && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                (*pixels)->pixels, (*pixels)->pitch) != 0)
                pixels->reset();
        }
        SDL_SetTextureBlendMode(texture, textureBlend);
    }
    SDL_SetRenderTarget(renderer, drawingTo);
    SDL_RenderSetScale(renderer, scaleX, scaleY);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    if (!drawn) return nullptr;
    SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeLinear);
    return picture;
}

TexturePtr MeshCache::PictureOf(std::span<const DrawVertex> vertices, std::span<const int> indices,
                                const Sighting& at, bool fullOpacity, int width, int height,
                                SurfacePtr* pixels) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    SDL_FillRect(surface.get(), nullptr, 0);
    const float opacity = fullOpacity ? 1 / at.peak : 1;
    if (const RendererPtr owned{SDL_CreateSoftwareRenderer(surface.get())}) {
        SDL_Renderer* side = owned.get();
        SDL_SetRenderDrawBlendMode(side, SDL_BLENDMODE_BLEND);
        scratch.resize(vertices.size());
        const Vector2 corner{at.bounds.xMin(), at.bounds.yMin()};
        for (size_t i = 0; i < vertices.size(); ++i) {
            const auto& v = vertices[i];
            scratch[i] = SDL_Vertex{
                {(v.position.x - corner.x) * at.scale + 1, (v.position.y - corner.y) * at.scale + 1},
                {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a * opacity)},
                {0, 0}};
        }
        RenderTriangles(side, nullptr, ArraysOf(scratch), indices);
        SDL_RenderFlush(side);
    }
    // Blending onto transparent pixels leaves colours multiplied by their alpha; the picture is
    // blended again when drawn, so divide it back out.
    const auto& undo = Unpremultiplied();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            if (a == 0 || a == 255) continue;
            const auto& by = undo[a];
            row[x] = a << 24 | static_cast<uint32_t>(by[(p >> 16) & 0xff]) << 16 |
                     static_cast<uint32_t>(by[(p >> 8) & 0xff]) << 8 | by[p & 0xff];
        }
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    if (pixels) *pixels = std::move(surface);
    return texture;
}

MeshCache::Picture* MeshCache::MakePicture(Family& family, std::span<const DrawVertex> vertices,
                                           std::span<const int> indices, const Sighting& at, bool fullOpacity,
                                           SDL_Texture* textured) {
    const int width = static_cast<int>(std::ceil(at.bounds.width * at.scale)) + 2;
    const int height = static_cast<int>(std::ceil(at.bounds.height * at.scale)) + 2;
    SurfacePtr kept;  // the pixels of a picture to be faded
    SurfacePtr* keep = fullOpacity ? &kept : nullptr;
    TexturePtr texture = textured ? DrawTextured(vertices, indices, at, fullOpacity ? 1 / at.peak : 1,
                                                 textured, width, height, keep)
                                  : PictureOf(vertices, indices, at, fullOpacity, width, height, keep);
    if (!texture) return nullptr;

    if (family.pictures.size() >= kPicturesPerFamily) {
        // Room for the new one: the least recently used goes.
        auto oldest =
            std::min_element(family.pictures.begin(), family.pictures.end(),
                             [](const Picture& a, const Picture& b) { return a.lastUsed < b.lastUsed; });
        bytes -= BytesOf(oldest->pixels.get(), oldest->width, oldest->height);
        family.pictures.erase(oldest);
    }
    Picture& p = family.pictures.emplace_back();
    p.texture = std::move(texture);
    p.width = width;
    p.height = height;
    p.sizeKey[0] = at.sizeKey[0];
    p.sizeKey[1] = at.sizeKey[1];
    p.contentWidth = at.bounds.width;
    p.contentHeight = at.bounds.height;
    p.peak = fullOpacity ? 1 : at.peak;
    p.lastUsed = frame;
    p.pixels = std::move(kept);
    bytes += BytesOf(p.pixels.get(), width, height);
    picturedThisFrame += static_cast<size_t>(width) * static_cast<size_t>(height);
    return &p;
}

void MeshCache::DrawExact(const Picture& p, const Sighting& at) {
    const float s = at.scale;
    const SDL_FRect where{(std::round(at.bounds.xMin() * s) - 1) / s,
                          (std::round(at.bounds.yMin() * s) - 1) / s, static_cast<float>(p.width) / s,
                          static_cast<float>(p.height) / s};
    SDL_SetTextureAlphaMod(p.texture.get(), 255);
    SDL_RenderCopyF(renderer, p.texture.get(), nullptr, &where);
}

void MeshCache::DrawStretched(const Picture& p, const Sighting& at) {
    // The picture's margin of one pixel is stretched with it.
    const float s = at.scale;
    const float sx = at.bounds.width / p.contentWidth, sy = at.bounds.height / p.contentHeight;
    const SDL_FRect where{at.bounds.xMin() - sx / s, at.bounds.yMin() - sy / s,
                          static_cast<float>(p.width) * sx / s, static_cast<float>(p.height) * sy / s};
    const Uint8 alpha = Channel(at.peak / p.peak);
    if (s == 1) {
        // On whole pixels, stretched and faded in pixels of our own and copied as they are: the software
        // renderer's own smooth stretch goes through a picture of the frame's size made for each copy,
        // and its faded copy is several times slower than a plain one.
        const SDL_Rect to{
            static_cast<int>(std::lround(where.x)), static_cast<int>(std::lround(where.y)),
            static_cast<int>(std::lround(where.x + where.w)) - static_cast<int>(std::lround(where.x)),
            static_cast<int>(std::lround(where.y + where.h)) - static_cast<int>(std::lround(where.y))};
        if (SDL_Texture* stretched = Resampled(p, alpha, to.w, to.h)) {
            const SDL_Rect part{0, 0, to.w, to.h};
            SDL_RenderCopy(renderer, stretched, &part, &to);
            return;
        }
    }
    SDL_SetTextureAlphaMod(p.texture.get(), alpha);
    SDL_RenderCopyF(renderer, p.texture.get(), nullptr, &where);
}

SDL_Texture* MeshCache::Resampled(const Picture& p, Uint8 alpha, int width, int height) {
    if (!p.pixels || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
    if (!resampled || resampledWidth < width || resampledHeight < height) {
        // Grown to the largest stretch so far; a texture the renderer holds while drawing is only written
        // again once the drawing queued with it is done (SDL flushes for a locked texture).
        const int w = std::max(resampledWidth, width), h = std::max(resampledHeight, height);
        resampled.reset(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h));
        resampledWidth = resampledHeight = 0;
        if (!resampled) return nullptr;
        SDL_SetTextureBlendMode(resampled.get(), SDL_BLENDMODE_BLEND);
        resampledWidth = w;
        resampledHeight = h;
    }
    const SDL_Rect part{0, 0, width, height};
    void* out = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(resampled.get(), &part, &out, &pitch) != 0) return nullptr;
    // Each pixel takes the picture's pixel nearest its centre (a shape's edges stay as sharp as drawing
    // it does), its alpha times the fade, rounded as the renderer's own modulation does.
    std::array<uint32_t, 256> faded{};
    for (uint32_t a = 0; a < 256; ++a) faded[a] = (a * alpha / 255) << 24;
    columns.resize(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        columns[static_cast<size_t>(x)] =
            static_cast<int>((static_cast<int64_t>(2 * x + 1) * p.width) / (2 * width));
    for (int y = 0; y < height; ++y) {
        const int row = static_cast<int>((static_cast<int64_t>(2 * y + 1) * p.height) / (2 * height));
        const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(p.pixels->pixels) +
                                                             row * p.pixels->pitch);
        auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) + y * pitch);
        for (int x = 0; x < width; ++x) {
            const uint32_t v = from[columns[static_cast<size_t>(x)]];
            to[x] = faded[v >> 24] | (v & 0xffffffu);
        }
    }
    SDL_UnlockTexture(resampled.get());
    return resampled.get();
}

void MeshCache::DropPictures(Family& family, bool stale) {
    auto gone = [&](const Picture& p) { return !stale || p.lastUsed + kStaleFrames < frame; };
    for (const Picture& p : family.pictures)
        if (gone(p)) bytes -= BytesOf(p.pixels.get(), p.width, p.height);
    std::erase_if(family.pictures, gone);
}

void MeshCache::EndFrame() {
    picturedThisFrame = 0;
    if (bytes > kMaxBytes || families.size() > kMaxEntries || frame % kStaleFrames == 0) Evict();
    ++frame;
}

void MeshCache::Evict() {
    // Shapes not seen for two seconds go, and so do the sizes of a shape not drawn for as long (those
    // of an animation that ended); over budget, the least recently used shapes go too.
    std::vector<std::pair<uint64_t, uint64_t>> order;  // last used, key
    for (auto& [k, family] : families) {
        DropPictures(family, true);
        order.emplace_back(family.lastUsed, k);
    }
    std::sort(order.begin(), order.end());
    for (auto& [used, k] : order) {
        const bool stale = used + kStaleFrames < frame;
        const bool over = bytes > kMaxBytes * 3 / 4 || families.size() > kMaxEntries * 3 / 4;
        if (!stale && !(over && used < frame)) break;
        Family& family = families[k];
        DropPictures(family, false);
        families.erase(k);
    }
}

}  // namespace Engine
