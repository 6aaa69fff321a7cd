#pragma once
// Collects the triangles of one drawable in its local space.
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace Engine {

struct UIVertex {
    Vector2 position;  // local space of the drawable
    Color color;
    Vector2 uv;  // texture coordinates in 0..1 (ignored when the drawable has no texture)
};

class VertexHelper {
public:
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    int VertexCount() const { return static_cast<int>(vertices.size()); }
    int AddVert(Vector2 position, Color color, Vector2 uv = {}) {
        vertices.push_back({position, color, uv});
        return VertexCount() - 1;
    }
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    // A quad from its bottom-left to top-right corners, uv 0..1 over it (v grows downwards, as images do).
    void AddQuad(Rect r, Color color, Rect uv = {0, 0, 1, 1});
    const std::vector<UIVertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    std::vector<UIVertex>& MutableVertices() { return vertices; }

private:
    std::vector<UIVertex> vertices;
    std::vector<int> indices;
};

}  // namespace Engine
