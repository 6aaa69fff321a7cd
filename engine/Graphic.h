#pragma once
// Something drawn in an object's rectangle: a colour and a mesh in local space, rebuilt only when dirty.
// Subclasses fill the mesh in PopulateMesh. Pointer hit tests see graphics whose raycastTarget is set.
#include <string>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/VertexHelper.h"

namespace Engine {

class IRenderer;

class Graphic : public Component {
public:
    static constexpr uint8_t kKind = kGraphic;
    using KindBase = Graphic;
    Graphic() : Component(kGraphic) {}

    Color GetColor() const { return color; }
    void SetColor(Color c);
    // A multiplier over the colour that controls apply (a pressed or disabled button's shade).
    Color Tint() const { return tint; }
    void SetTint(Color c);
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    // The mesh changed: rebuilt before the next draw.
    void SetVerticesDirty() { verticesDirty = true; }
    // A texture drawn over the mesh (an image resource path, or empty for plain colour).
    virtual std::string TexturePath() const { return {}; }
    // Does a local point count as a hit? The whole rectangle by default.
    virtual bool HitTest(Vector2 localPoint) const;
    // Draws this graphic with the given alpha (the product of the alpha groups above it).
    virtual void Draw(IRenderer& renderer, float alpha);

    // The mesh as last built (built on demand).
    const VertexHelper& Mesh();

    // Size the graphic would like, for layouts and size fitters; -1 for no preference.
    virtual float PreferredWidth() const { return -1; }
    virtual float PreferredHeight() const { return -1; }

protected:
    virtual void PopulateMesh(VertexHelper& vh);
    // True when every vertex PopulateMesh makes has exactly the graphic's colour, so a colour change
    // can recolour the mesh in place.
    virtual bool MeshIsPlainColor() const { return typeid(*this) == typeid(Graphic); }
    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }
    // Sends a local-space mesh to the renderer in screen points, colours times tint and alpha.
    void DrawMesh(IRenderer& renderer, const VertexHelper& vh, std::string_view texture, float alpha) const;

    Color color = Color::White();
    bool raycastTarget = true;

private:
    Color tint = Color::White();
    VertexHelper mesh;
    bool verticesDirty = true;
};

}  // namespace Engine
