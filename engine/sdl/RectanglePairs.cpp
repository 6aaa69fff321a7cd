#include "engine/sdl/RectanglePairs.h"

#include <cstring>

namespace Engine {

namespace {

struct Corner {
    float x, y;
};

Corner At(const float* values, int stride, int k) {
    const auto* p = reinterpret_cast<const float*>(reinterpret_cast<const char*>(values) + k * stride);
    return {p[0], p[1]};
}

bool SameColor(const TriangleArrays& mesh, int a, int b) {
    const auto* base = reinterpret_cast<const char*>(mesh.color);
    return std::memcmp(base + a * mesh.colorStride, base + b * mesh.colorStride, sizeof(SDL_Color)) == 0;
}

// The corner above and left of the other two, and the one below and right of them, picked the way the
// software renderer picks them (the last corner when the first two are not in order).
int TopLeft(const Corner p[3], const int k[3]) {
    if (p[0].x <= p[1].x && p[0].y <= p[1].y) return p[0].x <= p[2].x && p[0].y <= p[2].y ? k[0] : k[2];
    return p[1].x <= p[2].x && p[1].y <= p[2].y ? k[1] : k[2];
}
int BottomRight(const Corner p[3], const int k[3]) {
    if (p[0].x >= p[1].x && p[0].y >= p[1].y) return p[0].x >= p[2].x && p[0].y >= p[2].y ? k[0] : k[2];
    return p[1].x >= p[2].x && p[1].y >= p[2].y ? k[1] : k[2];
}

int OtherThan(const int k[3], int a, int b) {
    if (k[0] != a && k[0] != b) return k[0];
    return k[1] != a && k[1] != b ? k[1] : k[2];
}

bool Contains(const int k[3], int v) {
    return k[0] == v || k[1] == v || k[2] == v;
}

// Whether c lies on one of the two other corners of the upright rectangle from a to b (exactly: the
// renderer compares the floats as they are).
bool OnOtherCorner(Corner a, Corner b, Corner c) {
    return (a.x == c.x && b.y == c.y) || (a.y == c.y && b.x == c.x);
}

// Whether the renderer would take the triangles `prev` and `cur` for the rectangle from cur's top-left
// to its bottom-right corner when they are not its two halves.
bool IsFalseRectangle(const TriangleArrays& mesh, bool textured, const int prev[3], const int cur[3]) {
    const int shared = static_cast<int>(Contains(cur, prev[0])) + static_cast<int>(Contains(cur, prev[1])) +
                       static_cast<int>(Contains(cur, prev[2]));
    if (shared != 2) return false;
    const Corner p[3] = {At(mesh.xy, mesh.xyStride, cur[0]), At(mesh.xy, mesh.xyStride, cur[1]),
                         At(mesh.xy, mesh.xyStride, cur[2])};
    const int a = TopLeft(p, cur), b = BottomRight(p, cur);
    const int c = OtherThan(cur, a, b), c2 = OtherThan(prev, a, b);
    const Corner pa = At(mesh.xy, mesh.xyStride, a), pb = At(mesh.xy, mesh.xyStride, b);
    const Corner pc = At(mesh.xy, mesh.xyStride, c), pc2 = At(mesh.xy, mesh.xyStride, c2);
    if (!OnOtherCorner(pa, pb, pc) || !OnOtherCorner(pa, pb, pc2)) return false;
    if (!SameColor(mesh, a, b) || !SameColor(mesh, a, c) || !SameColor(mesh, a, c2)) return false;
    // Taken for a rectangle: right only when the two share its diagonal and cover its two other corners.
    const bool halves = Contains(prev, a) && Contains(prev, b) && (pc.x != pc2.x || pc.y != pc2.y) &&
                        pa.x < pb.x && pa.y < pb.y;
    if (!halves) return true;
    if (!textured) return false;
    // Copied (flipped where need be) from the picture's point under a to the one under b: the other
    // corners must show the picture's matching corners, or it was turned.
    const Corner ua = At(mesh.uv, mesh.uvStride, a), ub = At(mesh.uv, mesh.uvStride, b);
    for (const int q : {c, c2}) {
        const Corner pq = At(mesh.xy, mesh.xyStride, q), uq = At(mesh.uv, mesh.uvStride, q);
        const Corner expected{pq.x == pa.x ? ua.x : ub.x, pq.y == pa.y ? ua.y : ub.y};
        if (uq.x != expected.x || uq.y != expected.y) return true;
    }
    return false;
}

// The first triangle from `from` on (in indices) that must start a call of its own; the end when none.
size_t NextBreak(const TriangleArrays& mesh, bool textured, std::span<const int> indices, size_t from) {
    for (size_t t = from + 3; t + 2 < indices.size(); t += 3)
        if (IsFalseRectangle(mesh, textured, &indices[t - 3], &indices[t])) return t;
    return indices.size();
}

}  // namespace

TriangleArrays ArraysOf(std::span<const DrawVertex> vertices, std::span<const SDL_Color> colors) {
    constexpr int kStride = sizeof(DrawVertex);
    return {.xy = &vertices[0].position.x,
            .xyStride = kStride,
            .color = colors.data(),
            .colorStride = sizeof(SDL_Color),
            .uv = &vertices[0].uv.x,
            .uvStride = kStride,
            .vertexCount = static_cast<int>(vertices.size())};
}

TriangleArrays ArraysOf(std::span<const SDL_Vertex> vertices) {
    constexpr int kStride = sizeof(SDL_Vertex);
    return {.xy = &vertices[0].position.x,
            .xyStride = kStride,
            .color = &vertices[0].color,
            .colorStride = kStride,
            .uv = &vertices[0].tex_coord.x,
            .uvStride = kStride,
            .vertexCount = static_cast<int>(vertices.size())};
}

std::vector<size_t> FalseRectangleBreaks(const TriangleArrays& mesh, bool textured,
                                         std::span<const int> indices) {
    std::vector<size_t> starts;
    for (size_t t = NextBreak(mesh, textured, indices, 0); t < indices.size();
         t = NextBreak(mesh, textured, indices, t))
        starts.push_back(t);
    return starts;
}

int RenderTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const TriangleArrays& mesh,
                    std::span<const int> indices) {
    int result = 0;
    for (size_t from = 0; from + 2 < indices.size();) {
        const size_t to = NextBreak(mesh, texture != nullptr, indices, from);
        const int drawn = SDL_RenderGeometryRaw(
            renderer, texture, mesh.xy, mesh.xyStride, mesh.color, mesh.colorStride, mesh.uv, mesh.uvStride,
            mesh.vertexCount, indices.data() + from, static_cast<int>(to - from), sizeof(int));
        if (drawn != 0) result = drawn;
        from = to;
    }
    return result;
}

}  // namespace Engine
