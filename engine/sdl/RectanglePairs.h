#pragma once
// SDL's software renderer draws two triangles in a row as one filled (or copied) rectangle when it
// takes them for an upright quad. Its test is loose: the two need only share two corners, the later
// one be an upright right triangle from top left to bottom right, and the earlier one's corner off
// those two ends lie on a corner of that rectangle. An earlier triangle that shares a leg of the
// later one rather than its diagonal (the last piece of a rounded corner before a straight edge)
// passes: it is dropped, and the rectangle filled over the later one and its mirror image. Meshes
// reach SDL through these calls, which give such a pair to SDL in two calls, as each call starts its
// pairing afresh; true quads stay together and keep SDL's fast fill.
#include <SDL.h>

#include <span>
#include <vector>

#include "engine/Backend.h"

namespace Engine {

// A mesh as SDL_RenderGeometryRaw takes it.
struct TriangleArrays {
    const float* xy = nullptr;
    int xyStride = 0;
    const SDL_Color* color = nullptr;
    int colorStride = 0;
    const float* uv = nullptr;
    int uvStride = 0;
    int vertexCount = 0;
};

// Our vertices with their colours as SDL takes them; SDL's own vertices (neither may be empty).
TriangleArrays ArraysOf(std::span<const DrawVertex> vertices, std::span<const SDL_Color> colors);
TriangleArrays ArraysOf(std::span<const SDL_Vertex> vertices);

// Where, in `indices`, a new call must start so that no triangle is taken with the one before it for a
// rectangle the two do not make (a textured pair must also put the picture's corners where a copy of
// it, mirrored or not, puts them: a turned picture would be copied upright).
std::vector<size_t> FalseRectangleBreaks(const TriangleArrays& mesh, bool textured,
                                         std::span<const int> indices);

// SDL_RenderGeometryRaw over the whole mesh, in as many calls as its false rectangles need; SDL's
// result (0 when drawn).
int RenderTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const TriangleArrays& mesh,
                    std::span<const int> indices);

}  // namespace Engine
