#include "engine/Graphic.h"

#include "engine/Application.h"
#include "engine/Backend.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace Engine {

void Graphic::SetColor(Color c) {
    if (c == color) return;
    color = c;
    if (!verticesDirty && MeshIsPlainColor()) {
        // Fades recolour the built mesh instead of building it again.
        for (UIVertex& v : mesh.MutableVertices()) v.color = c;
    } else {
        SetVerticesDirty();
    }
    RequestRedraw();
}

void Graphic::SetTint(Color c) {
    if (c == tint) return;
    tint = c;
    RequestRedraw();
}

bool Graphic::HitTest(Vector2 localPoint) const {
    return Rect().GetRect().Contains(localPoint);
}

void Graphic::PopulateMesh(VertexHelper& vh) {
    vh.AddQuad(Rect().GetRect(), color);
}

const VertexHelper& Graphic::Mesh() {
    if (verticesDirty) {
        verticesDirty = false;
        mesh.Clear();
        PopulateMesh(mesh);
    }
    return mesh;
}

void Graphic::Draw(IRenderer& renderer, float alpha) {
    DrawMesh(renderer, Mesh(), TexturePath(), alpha);
}

void Graphic::DrawMesh(IRenderer& renderer, const VertexHelper& vh, std::string_view texture,
                       float alpha) const {
    if (vh.Vertices().empty() || vh.Indices().empty()) return;
    // One buffer for all graphics: drawing is single-threaded and the renderer copies what it keeps.
    static thread_local std::vector<DrawVertex> points;
    points.clear();
    points.reserve(vh.Vertices().size());
    // World to screen folded into the matrix: y flips about the window's height.
    Matrix2D m = Rect().LocalToWorldMatrix();
    float height = static_cast<float>(Application::ScreenHeight());
    Matrix2D toScreen{m.a, -m.b, m.c, -m.d, m.tx, height - m.ty};
    for (const UIVertex& v : vh.Vertices()) {
        Color c = v.color * tint;
        c.a *= alpha;
        points.push_back({toScreen.Apply(v.position), c, v.uv});
    }
    renderer.DrawGeometry(texture, points, vh.Indices());
}

}  // namespace Engine
