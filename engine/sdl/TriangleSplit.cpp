#include "engine/sdl/TriangleSplit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

namespace Engine {

namespace {

float DoubledArea(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    return std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                    (c.position.x - a.position.x) * (b.position.y - a.position.y));
}

DrawVertex Midpoint(const DrawVertex& a, const DrawVertex& b) {
    return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
            {(a.color.r + b.color.r) / 2, (a.color.g + b.color.g) / 2, (a.color.b + b.color.b) / 2,
             (a.color.a + b.color.a) / 2},
            {(a.uv.x + b.uv.x) / 2, (a.uv.y + b.uv.y) / 2}};
}

float LengthSquared(const DrawVertex& a, const DrawVertex& b) {
    const float dx = b.position.x - a.position.x, dy = b.position.y - a.position.y;
    return dx * dx + dy * dy;
}

// Halves the triangle (a, b, c) across its longest edge until each part is small enough; a depth bound
// keeps a degenerate input from recursing for ever.
void Split(int a, int b, int c, float maxDoubledArea, int depth, std::vector<DrawVertex>& vertices,
           std::vector<int>& indices) {
    if (depth == 0 || DoubledArea(vertices[a], vertices[b], vertices[c]) <= maxDoubledArea) {
        indices.insert(indices.end(), {a, b, c});
        return;
    }
    const float ab = LengthSquared(vertices[a], vertices[b]), bc = LengthSquared(vertices[b], vertices[c]),
                ca = LengthSquared(vertices[c], vertices[a]);
    // Rotate so that (a, b) is the longest edge, keeping the winding.
    if (bc >= ab && bc >= ca) {
        std::tie(a, b, c) = std::tuple{b, c, a};
    } else if (ca >= ab && ca >= bc) {
        std::tie(a, b, c) = std::tuple{c, a, b};
    }
    const int m = static_cast<int>(vertices.size());
    vertices.push_back(Midpoint(vertices[a], vertices[b]));
    Split(a, m, c, maxDoubledArea, depth - 1, vertices, indices);
    Split(m, b, c, maxDoubledArea, depth - 1, vertices, indices);
}

}  // namespace

float LargestTexturedDoubledArea(int textureSide) {
    // The rasteriser works in half pixels, so its area is four times the doubled area in pixels, and
    // multiplies it by a texel coordinate of up to the picture's side; half of what fits in 31 bits.
    const double fits = static_cast<double>(INT32_MAX) / 4 / (std::max(textureSide, 1) + 1);
    return static_cast<float>(fits / 2);
}

bool SplitLargeTriangles(std::span<const DrawVertex> vertices, std::span<const int> indices,
                         float maxDoubledArea, std::vector<DrawVertex>& outVertices,
                         std::vector<int>& outIndices) {
    const auto tooLarge = [&](size_t t) {
        return DoubledArea(vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]]) >
               maxDoubledArea;
    };
    bool any = false;
    for (size_t t = 0; t + 2 < indices.size() && !any; t += 3) any = tooLarge(t);
    if (!any) return false;
    outVertices.assign(vertices.begin(), vertices.end());
    outIndices.clear();
    constexpr int kMostHalvings = 16;
    for (size_t t = 0; t + 2 < indices.size(); t += 3)
        Split(indices[t], indices[t + 1], indices[t + 2], maxDoubledArea, kMostHalvings, outVertices,
              outIndices);
    return true;
}

}  // namespace Engine
