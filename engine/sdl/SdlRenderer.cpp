#include "engine/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/sdl/RectanglePairs.h"
#include "engine/sdl/RendererChoice.h"
#include "engine/sdl/TriangleSplit.h"

namespace Engine {

namespace {
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255));
}
SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}
bool Near(float a, float b, float tolerance = 0.01f) {
    return std::abs(a - b) <= tolerance;
}

// A hash of what a command draws with, eight bytes a step: every mesh's vertices are hashed every
// frame, and a byte a step was the largest part of a frame that changes little (the coach's hand).
struct Hasher {
    uint64_t value = 1469598103934665603ull;
    void Word(uint64_t w) {
        value = (value ^ w) * 0x9E3779B97F4A7C15ull;
        value ^= value >> 29;  // folds the high bits back down, where the next word lands
    }
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; size >= 8; p += 8, size -= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            Word(w);
        }
        if (size > 0) {
            uint64_t w = 0;  // the tail, with its length
            std::memcpy(&w, p, size);
            Word(w ^ static_cast<uint64_t>(size) << 56);
        }
    }
    template <class T>
    void Add(const T& v) {
        Bytes(&v, sizeof v);
    }
    void Add(std::string_view s) {
        Add(s.size());
        Bytes(s.data(), s.size());
    }
};

// The whole pixels a box of screen coordinates may touch, with a margin for the edges that smoothing
// and whole-pixel placement add. Anything not finite may touch anything.
PixelBox Touched(float minX, float minY, float maxX, float maxY, float margin, PixelBox screen) {
    if (!(std::isfinite(minX) && std::isfinite(minY) && std::isfinite(maxX) && std::isfinite(maxY)))
        return screen;
    auto whole = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
    const int left = whole(std::floor(minX - margin)), top = whole(std::floor(minY - margin));
    return PixelBox{left, top, whole(std::ceil(maxX + margin)) - left, whole(std::ceil(maxY + margin)) - top}
        .Intersected(screen);
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer_, SdlFonts& fonts, Output output_)
    : renderer(renderer_),
      output(output_),
      images(renderer_),
      text(renderer_, fonts),
      meshes(renderer_),
      scaledImages(renderer_),
      keepsPictures(output_ == Output::Surface || RendererChoice::DrawsOnProcessor(renderer_)),
      underVeil(renderer_) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    if (output == Output::Window && SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
        std::string_view(info.name) == "software")
        ownPixels = SDL_RenderGetWindow(renderer);
    // Pictures that keep their aspect (fitted or covering) ask for their pixel size here: read from the
    // file's header, so laying one out decodes nothing.
    Image::SetTextureSizeQuery([this](const std::string& path) {
        const SDL_Point size = images.Size(path);
        return Vector2{static_cast<float>(size.x), static_cast<float>(size.y)};
    });
}

SdlRenderer::~SdlRenderer() {
    Image::SetTextureSizeQuery(nullptr);
    target.reset();
    kept.reset();
}

void SdlRenderer::SetKeepsFrame(bool value) {
    keepsFrame = value;
    damage.Reset();
    underDamage.Reset();
}

void SdlRenderer::SetSupersampling(int factor) {
    factor = std::clamp(factor, 1, 3);
    if (factor == supersample) return;
    supersample = factor;
    target.reset();
}

bool SdlRenderer::BeginSupersampledFrame() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    int tw = 0, th = 0;
    if (target) SDL_QueryTexture(target.get(), nullptr, nullptr, &tw, &th);
    if (!target || tw != w * supersample || th != h * supersample) {
        target.reset();
        target.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       w * supersample, h * supersample));
        if (!target) {
            Log::Warning(std::string("[SdlRenderer] Drawing without supersampling: ") + SDL_GetError());
            supersample = 1;
            return false;
        }
        SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_NONE);
    }
    if (SDL_SetRenderTarget(renderer, target.get()) != 0) return false;
    // Everything below is given in output pixels; SDL scales it onto the large frame.
    SDL_RenderSetScale(renderer, static_cast<float>(supersample), static_cast<float>(supersample));
    return true;
}

void SdlRenderer::BeginFrame(Color clear) {
    // A window's frame goes on without pictures still being decoded; a captured one waits for them.
    images.SetDecodeAside(output == Output::Window && captureTo.empty());
    clips.clear();
    clippedAway = false;
    recording = KeepsFrame() && BeginKeptFrame();
    if (recording) {
        if (!(clear == keptClear)) {
            damage.Reset();
            underDamage.Reset();
        }
        keptClear = clear;
        recorded.clear();
        recordedKeys.clear();
        recordedVertices.clear();
        recordedIndices.clear();
        recordedClips.clear();
        return;
    }
    drawingToTarget = supersample > 1 && BeginSupersampledFrame();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    lastDrawn = {0, 0, w, h};
    SDL_RenderSetClipRect(renderer, nullptr);
    const SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer);
}

bool SdlRenderer::ReadQuad(std::span<const DrawVertex> v, std::span<const int> indices, int base,
                           int textureWidth, int textureHeight, Quad& out) {
    const Color color = v[0].color;
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (const auto& vertex : v) {
        if (!(vertex.color == color)) return false;
        minX = std::min(minX, vertex.position.x);
        maxX = std::max(maxX, vertex.position.x);
        minY = std::min(minY, vertex.position.y);
        maxY = std::max(maxY, vertex.position.y);
    }
    // Which corner each vertex is (bit 0: right, bit 1: bottom), with the texture coordinates of
    // each edge, which must agree for an upright copy.
    int cornerOf[4], seen = 0;
    float uLeft = -1, uRight = -1, vTop = -1, vBottom = -1;
    for (int i = 0; i < 4; ++i) {
        const auto& vertex = v[i];
        const bool left = Near(vertex.position.x, minX), right = Near(vertex.position.x, maxX);
        const bool top = Near(vertex.position.y, minY), bottom = Near(vertex.position.y, maxY);
        if (left == right || top == bottom) return false;
        cornerOf[i] = (left ? 0 : 1) + (top ? 0 : 2);
        seen |= 1 << cornerOf[i];
        float& u = left ? uLeft : uRight;
        float& w = top ? vTop : vBottom;
        if (u >= 0 && !Near(u, vertex.uv.x, 1e-4f)) return false;
        if (w >= 0 && !Near(w, vertex.uv.y, 1e-4f)) return false;
        u = vertex.uv.x;
        w = vertex.uv.y;
    }
    if (seen != 0xF) return false;
    // The two triangles must split the rectangle along a diagonal: they share two opposite corners
    // and each has one of the others.
    int first = 0, second = 0;
    for (int k = 0; k < 6; ++k) {
        const int i = indices[k] - base;
        if (i < 0 || i > 3) return false;
        (k < 3 ? first : second) |= 1 << cornerOf[i];
    }
    const int shared = first & second;
    if ((first | second) != 0xF || (shared != 0b1001 && shared != 0b0110) ||
        std::popcount(static_cast<unsigned>(first)) != 3 || std::popcount(static_cast<unsigned>(second)) != 3)
        return false;

    out.dst = SDL_FRect{minX, minY, maxX - minX, maxY - minY};
    out.color = ToSdl(color);
    if (textureWidth > 0) {
        if (uRight < uLeft || vBottom < vTop) return false;
        const float texW = static_cast<float>(textureWidth), texH = static_cast<float>(textureHeight);
        out.src =
            SDL_Rect{static_cast<int>(std::lround(uLeft * texW)), static_cast<int>(std::lround(vTop * texH)),
                     static_cast<int>(std::lround((uRight - uLeft) * texW)),
                     static_cast<int>(std::lround((vBottom - vTop) * texH))};
        if (out.src.w <= 0 || out.src.h <= 0) return false;
    }
    return true;
}

bool SdlRenderer::DrawQuads(std::string_view texturePath, SDL_Texture* texture,
                            std::span<const DrawVertex> vertices, std::span<const int> indices) {
    // Upright rectangles (plain shapes, sliced pictures, grids of cells) are the commonest meshes; a
    // fill or a copy per rectangle is much cheaper than triangles, above all for the software renderer.
    if (vertices.empty() || vertices.size() % 4 != 0 || indices.size() != vertices.size() / 4 * 6)
        return false;
    int w = 0, h = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    quads.resize(vertices.size() / 4);
    for (size_t q = 0; q < quads.size(); ++q)
        if (!ReadQuad(vertices.subspan(q * 4, 4), indices.subspan(q * 6, 6), static_cast<int>(q * 4), w, h,
                      quads[q]))
            return false;
    for (const Quad& q : quads) {
        if (!texture) {
            SDL_SetRenderDrawColor(renderer, q.color.r, q.color.g, q.color.b, q.color.a);
            SDL_RenderFillRectF(renderer, &q.dst);
        } else {
            // The software renderer filters a scaled copy pixel by pixel on every draw: a picture drawn
            // at the same size frame after frame (the backdrop) is kept at that size instead.
            if (keepsPictures && scaledImages.Draw(texturePath, texture, q.src, q.dst, q.color,
                                                   drawingToTarget ? static_cast<float>(supersample) : 1.f))
                continue;
            SDL_SetTextureColorMod(texture, q.color.r, q.color.g, q.color.b);
            SDL_SetTextureAlphaMod(texture, q.color.a);
            SDL_RenderCopyF(renderer, texture, &q.src, &q.dst);
        }
    }
    return true;
}

bool SdlRenderer::BeginKeptFrame() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    if (!kept || w != keptWidth || h != keptHeight) {
        kept.reset();
        kept.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
        if (!kept) {
            Log::Warning(std::string("[SdlRenderer] Drawing every frame whole: ") + SDL_GetError());
            keepsFrame = false;
            return false;
        }
        SDL_SetTextureBlendMode(kept.get(), SDL_BLENDMODE_NONE);
        keptWidth = w;
        keptHeight = h;
        damage.Reset();
    }
    return true;
}

PixelBox SdlRenderer::RecordedClip() const {
    return recordedClips.empty() ? PixelBox{0, 0, keptWidth, keptHeight} : recordedClips.back();
}

void SdlRenderer::Record(Recorded command, uint64_t hash) {
    if (command.kind == Recorded::Kind::Geometry || command.kind == Recorded::Kind::Text)
        recordedKeys.push_back({hash, command.box});
    recorded.push_back(std::move(command));
}

void SdlRenderer::DrawGeometry(std::string_view texturePath, std::span<const DrawVertex> vertices,
                               std::span<const int> indices) {
    if (!recording) {
        DrawGeometryNow(texturePath, vertices, indices);
        return;
    }
    if (vertices.empty() || indices.size() < 3) return;
    Recorded c{Recorded::Kind::Geometry};
    c.texture = texturePath;
    c.firstVertex = recordedVertices.size();
    c.vertexCount = vertices.size();
    c.firstIndex = recordedIndices.size();
    c.indexCount = indices.size();
    recordedVertices.insert(recordedVertices.end(), vertices.begin(), vertices.end());
    recordedIndices.insert(recordedIndices.end(), indices.begin(), indices.end());
    const Rect bounds = BoundsOf(vertices);
    const PixelBox clip = RecordedClip();
    c.box = Touched(bounds.xMin(), bounds.yMin(), bounds.xMax(), bounds.yMax(), 2, clip);
    Hasher h;
    h.Add(c.kind);
    h.Add(texturePath);
    // A picture still being decoded draws nothing: once it arrives the command is another one.
    h.Add(!texturePath.empty() && images.Get(texturePath) != nullptr);
    h.Bytes(vertices.data(), vertices.size_bytes());
    h.Bytes(indices.data(), indices.size_bytes());
    h.Add(clip);
    Record(std::move(c), h.value);
}

bool SdlRenderer::DrawGeometryNow(std::string_view texturePath, std::span<const DrawVertex> vertices,
                                  std::span<const int> indices) {
    if (clippedAway || vertices.empty() || indices.size() < 3) return false;
    // Invisible meshes (a clear image that only catches clicks) cost a whole blend in software.
    if (std::all_of(vertices.begin(), vertices.end(),
                    [](const DrawVertex& v) { return v.color.a < 0.5f / 255; }))
        return false;
    SDL_Texture* texture = nullptr;
    if (!texturePath.empty()) {
        texture = images.Get(texturePath);
        if (!texture) return false;  // a missing picture draws nothing rather than a blank block
    }
    if (DrawQuads(texturePath, texture, vertices, indices)) return false;
    if (texture) {
        int width = 0, height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        float scaleX = 1, scaleY = 1;
        SDL_RenderGetScale(renderer, &scaleX, &scaleY);
        const float largest =
            LargestTexturedDoubledArea(std::max(width, height)) / std::max(scaleX * scaleY, 1e-6f);
        if (SplitLargeTriangles(vertices, indices, largest, splitVertices, splitIndices)) {
            vertices = splitVertices;
            indices = splitIndices;
        }
    }
    if (keepsPictures) {
        // Only a kept frame draws a stretched picture: it knows to draw the mesh again next frame.
        const MeshCache::Picturing textured{texture,
                                            texture ? std::hash<std::string_view>{}(texturePath) : 0};
        const auto drawn =
            meshes.Draw(vertices, indices, drawingToTarget ? static_cast<float>(supersample) : 1.f,
                        drawingKept, textured);
        if (drawn != MeshCache::Drawn::No) return drawn == MeshCache::Drawn::Roughly;
    }
    colors.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) colors[i] = ToSdl(vertices[i].color);
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    RenderTriangles(renderer, texture, ArraysOf(vertices, colors), indices);
    return false;
}

void SdlRenderer::DrawTextQuad(SDL_Texture* texture, int width, int height, const Vector2 c[4], Color color) {
    const SDL_Color tint = ToSdl(color);
    if (tint.a == 0) return;
    const bool upright = Near(c[0].y, c[1].y) && Near(c[3].y, c[2].y) && Near(c[0].x, c[3].x) &&
                         Near(c[1].x, c[2].x) && c[1].x > c[0].x && c[3].y > c[0].y;
    if (upright) {
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        const float w = c[1].x - c[0].x, h = c[3].y - c[0].y;
        // The texture's size in output pixels (it is drawn larger while supersampling).
        const float scale = drawingToTarget ? static_cast<float>(supersample) : 1.f;
        const float tw = static_cast<float>(width) / scale, th = static_cast<float>(height) / scale;
        if (std::abs(w - tw) < 1.5f && std::abs(h - th) < 1.5f) {
            // Texel for pixel, on whole pixels of the frame: the crispest text.
            const SDL_FRect dst{std::round((c[0].x + (w - tw) / 2) * scale) / scale,
                                std::round((c[0].y + (h - th) / 2) * scale) / scale, tw, th};
            SDL_RenderCopyF(renderer, texture, nullptr, &dst);
        } else {
            const SDL_FRect dst{c[0].x, c[0].y, w, h};
            SDL_RenderCopyF(renderer, texture, nullptr, &dst);
        }
        return;
    }
    // Rotated or mirrored: two textured triangles over the quad.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = SDL_Vertex{{c[i].x, c[i].y}, tint, uv[i]};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    RenderTriangles(renderer, texture, ArraysOf(quad), order);
}

void SdlRenderer::DrawText(const TextDraw& draw) {
    if (!recording) return DrawTextNow(draw);
    if (draw.text.empty() || !(draw.pixelSize >= 0.5f)) return;
    Recorded c{Recorded::Kind::Text};
    c.text = draw.text;
    c.font = draw.font;
    c.draw = draw;
    c.draw.text = c.draw.font = {};  // the caller's strings do not outlive the frame
    float minX = draw.corners[0].x, maxX = minX, minY = draw.corners[0].y, maxY = minY;
    for (const Vector2& p : draw.corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const PixelBox clip = RecordedClip();
    const float outline = draw.outlineColor.a > 0 ? std::max(0.f, draw.outlinePixels) : 0.f;
    c.box = Touched(minX, minY, maxX, maxY, 3 + outline, clip);
    Hasher h;
    h.Add(c.kind);
    h.Add(draw.text);
    h.Add(draw.font);
    h.Add(draw.pixelSize);
    h.Add(draw.bold);
    h.Add(draw.color);
    h.Add(draw.outlineColor);
    h.Add(draw.outlinePixels);
    h.Add(draw.corners);
    h.Add(clip);
    Record(std::move(c), h.value);
}

void SdlRenderer::DrawTextNow(const TextDraw& draw) {
    if (clippedAway || draw.text.empty() || !(draw.pixelSize >= 0.5f)) return;  // too small to see, or NaN
    const float scale = drawingToTarget ? static_cast<float>(supersample) : 1.f;
    const int size = SdlFonts::WholePixels(draw.pixelSize * scale);
    const TextCache::Entry* fill = text.Get(draw.font, draw.bold, size, 0, draw.text);
    if (!fill) return;
    const int outline =
        draw.outlineColor.a > 0 ? static_cast<int>(std::lround(draw.outlinePixels * scale)) : 0;
    if (outline > 0) {
        // The outlined string is the plain one grown by the outline on every side: grow the quad
        // by as much, in the quad's own axes and scale.
        if (const TextCache::Entry* rim = text.Get(draw.font, draw.bold, size, outline, draw.text)) {
            const Vector2* c = draw.corners;
            const Vector2 across = (c[1] - c[0]) / static_cast<float>(fill->width);
            const Vector2 down = (c[3] - c[0]) / static_cast<float>(fill->height);
            const float ox = static_cast<float>(rim->width - fill->width) / 2;
            const float oy = static_cast<float>(rim->height - fill->height) / 2;
            const Vector2 grown[4] = {c[0] - across * ox - down * oy, c[1] + across * ox - down * oy,
                                      c[2] + across * ox + down * oy, c[3] - across * ox + down * oy};
            DrawTextQuad(rim->texture.get(), rim->width, rim->height, grown, draw.outlineColor);
        }
    }
    DrawTextQuad(fill->texture.get(), fill->width, fill->height, draw.corners, draw.color);
}

void SdlRenderer::PushClip(Rect r) {
    if (!recording) return PushClipNow(r);
    const PixelBox box =
        Touched(r.x, r.y, r.xMax(), r.yMax(), 0, RecordedClip());  // as PushClipNow rounds it, outwards
    recordedClips.push_back(box);
    Recorded c{Recorded::Kind::PushClip};
    c.clip = r;
    Record(std::move(c), 0);
}

void SdlRenderer::PopClip() {
    if (!recording) return PopClipNow();
    if (recordedClips.empty()) {
        Log::Warning("[SdlRenderer] PopClip without a matching PushClip");
        return;
    }
    recordedClips.pop_back();
    Record(Recorded{Recorded::Kind::PopClip}, 0);
}

SdlRenderer::Veil SdlRenderer::FindVeil() const {
    Veil veil;
    const PixelBox screen{0, 0, keptWidth, keptHeight};
    int depth = 0;
    size_t command = 0;
    for (size_t i = 0; i < recorded.size(); ++i) {
        const Recorded& r = recorded[i];
        if (r.kind == Recorded::Kind::PushClip) ++depth;
        if (r.kind == Recorded::Kind::PopClip) --depth;
        if (r.kind == Recorded::Kind::Text) ++command;
        if (r.kind != Recorded::Kind::Geometry) continue;
        const size_t at = command++;
        if (depth != 0 || !r.texture.empty() || r.vertexCount != 4 || r.indexCount != 6 || !(r.box == screen))
            continue;
        const auto vertices = std::span<const DrawVertex>(recordedVertices).subspan(r.firstVertex, 4);
        Quad quad;
        if (!ReadQuad(vertices, std::span<const int>(recordedIndices).subspan(r.firstIndex, 6), 0, 0, 0,
                      quad) ||
            quad.color.a == 0 || quad.color.a == 255 || quad.dst.x > 0 || quad.dst.y > 0 ||
            quad.dst.x + quad.dst.w < static_cast<float>(keptWidth) ||
            quad.dst.y + quad.dst.h < static_cast<float>(keptHeight))
            continue;
        veil.found = true;
        veil.record = i;
        veil.command = at;
        veil.color = quad.color;
        return veil;
    }
    return veil;
}

void SdlRenderer::DrawRecorded(size_t firstRecord, size_t lastRecord, size_t command, PixelBox box,
                               FrameDamage& marks) {
    const std::span<const DrawVertex> vertices(recordedVertices);
    const std::span<const int> indices(recordedIndices);
    for (size_t i = firstRecord; i < lastRecord; ++i) {
        const Recorded& r = recorded[i];
        switch (r.kind) {
            case Recorded::Kind::PushClip:
                PushClipNow(r.clip);
                break;
            case Recorded::Kind::PopClip:
                if (clips.size() > 1) PopClipNow();
                break;
            case Recorded::Kind::Geometry:
                if (r.box.Intersects(box) &&
                    DrawGeometryNow(r.texture, vertices.subspan(r.firstVertex, r.vertexCount),
                                    indices.subspan(r.firstIndex, r.indexCount))) {
                    marks.DrawAgain(command);
                    roughlyDrawn = true;
                }
                ++command;
                break;
            case Recorded::Kind::Text:
                ++command;
                if (r.box.Intersects(box)) {
                    TextDraw d = r.draw;
                    d.text = r.text;
                    d.font = r.font;
                    DrawTextNow(d);
                }
                break;
        }
    }
}

void SdlRenderer::ClearKept(PixelBox box) {
    const SDL_Color c = ToSdl(keptClear);
    const SDL_Rect fill{box.x, box.y, box.width, box.height};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer, &fill);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::DrawKeptFrame() {
    if (!recordedClips.empty()) Log::Warning("[SdlRenderer] A frame ended with clips still pushed");
    const PixelBox screen{0, 0, keptWidth, keptHeight};
    const Veil veil = FindVeil();
    // Under a veil, what it covers is kept up to date as a frame of its own: what changed there since
    // the last frame is drawn again and kept, and every frame the veiled picture is worked out from it.
    PixelBox under;
    const bool veiled = veil.found && underVeil.Ready(screen);
    if (veiled) {
        if (underVeil.Fresh()) underDamage.Reset();
        under = underDamage.Next(
            std::vector<FrameDamage::Command>(
                recordedKeys.begin(), recordedKeys.begin() + static_cast<std::ptrdiff_t>(veil.command)),
            screen);
    } else {
        underVeil.Drop();
        underDamage.Reset();
    }
    const PixelBox box = damage.Next(std::move(recordedKeys), screen).United(under);
    recordedKeys = {};
    lastDrawn = box;
    roughlyDrawn = false;
    SDL_SetRenderTarget(renderer, kept.get());
    if (!box.Empty()) {
        drawingKept = true;
        auto clipTo = [this](PixelBox b) {
            PushClipNow(Rect{static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.width),
                             static_cast<float>(b.height)});
        };
        if (veiled && !under.Empty()) {
            // What the veil covers, where it changed: drawn unveiled, kept, then veiled with the rest.
            clipTo(under);
            ClearKept(under);
            DrawRecorded(0, veil.record, 0, under, underDamage);
            underVeil.Keep(under);
            clips.clear();
        }
        // What changed is drawn again as a whole frame would be there: cleared, then every command
        // that reaches into it, clipped to it. Under a veil, drawing starts from the veiled picture.
        clipTo(box);
        const bool fromVeil = veiled && underVeil.Draw(box, veil.color);
        if (!fromVeil) ClearKept(box);
        DrawRecorded(fromVeil ? veil.record + 1 : 0, recorded.size(), fromVeil ? veil.command + 1 : 0, box,
                     damage);
        drawingKept = false;
        clips.clear();
        ApplyClip();
    }
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    // The window's own pixels still hold the last frame: only what changed is copied and shown.
    presentPart = ownPixels && !presentWhole;
    presentBox = presentPart ? box : screen;
    presentWhole = false;
    if (presentPart) {
        if (!box.Empty()) {
            const SDL_Rect part{box.x, box.y, box.width, box.height};
            SDL_RenderCopy(renderer, kept.get(), &part, &part);
        }
    } else {
        SDL_RenderCopy(renderer, kept.get(), nullptr, nullptr);
    }
}

void SdlRenderer::PushClipNow(Rect r) {
    SDL_Rect rect{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)), 0, 0};
    rect.w = static_cast<int>(std::ceil(r.xMax())) - rect.x;
    rect.h = static_cast<int>(std::ceil(r.yMax())) - rect.y;
    if (!clips.empty()) {
        SDL_Rect both{};
        if (!SDL_IntersectRect(&clips.back(), &rect, &both)) both = SDL_Rect{0, 0, 0, 0};
        rect = both;
    }
    clips.push_back(rect);
    ApplyClip();
}

void SdlRenderer::PopClipNow() {
    if (clips.empty()) {
        Log::Warning("[SdlRenderer] PopClip without a matching PushClip");
        return;
    }
    clips.pop_back();
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    // SDL reads an empty clip rectangle as "no clipping", so an empty intersection is kept here.
    clippedAway = !clips.empty() && (clips.back().w <= 0 || clips.back().h <= 0);
    if (clips.empty() || clippedAway)
        SDL_RenderSetClipRect(renderer, nullptr);
    else
        SDL_RenderSetClipRect(renderer, &clips.back());
}

void SdlRenderer::CaptureNextFrame(std::string path) {
    captureTo = std::move(path);
}

void SdlRenderer::EndFrame() {
    if (recording) {
        recording = false;
        DrawKeptFrame();
    } else if (!clips.empty()) {
        Log::Warning("[SdlRenderer] A frame ended with clips still pushed");
        clips.clear();
        ApplyClip();
    }
    if (drawingToTarget) {
        // Down to the output: linear filtering averages each block of samples into one pixel.
        drawingToTarget = false;
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderCopy(renderer, target.get(), nullptr, nullptr);
    }
    if (!captureTo.empty()) {
        captureOk = SavePng(captureTo);
        captureTo.clear();
    }
    text.EndFrame();
    meshes.EndFrame();
    scaledImages.EndFrame();
    // Drawing is queued until a flush: flushed first, the present's own time is told apart.
    SDL_RenderFlush(renderer);
    const Uint64 before = SDL_GetPerformanceCounter();
    if (output == Output::Window && presentPart) {
        presentPart = false;
        const SDL_Rect part{presentBox.x, presentBox.y, presentBox.width, presentBox.height};
        if (!presentBox.Empty()) SDL_UpdateWindowSurfaceRects(ownPixels, &part, 1);
    } else if (output == Output::Window) {
        SDL_RenderPresent(renderer);
    } else {
        SDL_RenderFlush(renderer);
    }
    lastPresentSeconds = static_cast<double>(SDL_GetPerformanceCounter() - before) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
}

bool SdlRenderer::SavePng(const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        Log::Error("[SdlRenderer] Cannot save a screenshot: " + std::string(SDL_GetError()));
        return false;
    }
    // Read as RGB: a window's back buffer may hold any alpha, and a screenshot is opaque.
    const SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
    bool ok =
        shot &&
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG(shot.get(), path.c_str()) == 0;
    if (!ok) Log::Error("[SdlRenderer] Cannot save the screenshot " + path + ": " + SDL_GetError());
    return ok;
}

}  // namespace Engine
