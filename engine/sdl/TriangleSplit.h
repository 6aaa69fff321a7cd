#pragma once
// SDL's software rasteriser finds the texel under a pixel through the product of a triangle's area and
// a texture coordinate in 32 bits: a large triangle of a large picture (a card's backdrop at 1080 x
// 1920) overflows it and reads far outside the picture's memory. Textured meshes are split first, so
// that every triangle stays small enough for the picture it shows.
#include <span>
#include <vector>

#include "engine/Backend.h"

namespace Engine {

// The largest twice-area (in output pixels) of a triangle the rasteriser textures from a picture whose
// larger side is `textureSide` texels.
float LargestTexturedDoubledArea(int textureSide);

// The triangles of `indices` over `vertices`, those larger than `maxDoubledArea` (twice the area, in
// the positions' units) halved across their longest edge until none is; positions, colours and texture
// coordinates of the new corners are the means of the edge's ends. False, leaving the outputs alone,
// when no triangle needed it.
bool SplitLargeTriangles(std::span<const DrawVertex> vertices, std::span<const int> indices,
                         float maxDoubledArea, std::vector<DrawVertex>& outVertices,
                         std::vector<int>& outIndices);

}  // namespace Engine
