#pragma once
// A picture or a shape: plain rectangle, rounded rectangle, circle, or a sliced (nine-patch) sprite.
#include <functional>
#include <string>

#include "engine/Graphic.h"

namespace Engine {

class Image : public Graphic {
public:
    enum class Shape { Rectangle, Rounded, Circle, Sliced };

    const std::string& Sprite() const { return sprite; }
    void SetSprite(std::string path);  // an image resource path (PNG), or empty for a plain shape
    Shape GetShape() const { return shape; }
    void SetShape(Shape s);
    float CornerRadius() const { return cornerRadius; }
    void SetCornerRadius(float r);      // local units, for Rounded
    void SetSliceBorder(float border);  // local units of the sprite's border, for Sliced
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value);  // the whole picture, as large as fits, centred
    // Fills the rectangle with the picture at its own aspect, centred, and crops what overflows (a
    // backdrop in any window shape). Stretched until the picture's size is known.
    bool Cover() const { return cover; }
    void SetCover(bool value);
    // Which part of a covering picture stays in view: {0.5, 0.5} its middle, {0.5, 1} its top.
    void SetCoverAlignment(Vector2 alignment);
    // A soft drop shadow under the shape: offset in local units and its colour (alpha 0 means none).
    void SetShadow(Vector2 offset, Color shadowColor, float softness = 8);

    std::string TexturePath() const override { return sprite; }
    bool HitTest(Vector2 localPoint) const override;
    void Draw(IRenderer& renderer, float alpha) override;

    // The pixel size of an image resource, answered by the window backend ({0, 0} when unknown); used for
    // preserved aspect and slice borders.
    static void SetTextureSizeQuery(std::function<Vector2(const std::string&)> query);
    static Vector2 TextureSize(const std::string& path);
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
    void PopulateMesh(VertexHelper& vh) override;
    bool MeshIsPlainColor() const override { return typeid(*this) == typeid(Image); }

private:
    // The soft shadow's mesh under the shape's rectangle r.
    void BuildShadow(Engine::Rect r);

    std::string sprite;
    Shape shape = Shape::Rectangle;
    float cornerRadius = 0;
    float sliceBorder = 0;
    bool preserveAspect = false;
    bool cover = false;
    Vector2 coverAlignment{0.5f, 0.5f};
    bool coverWaitsForSize = false;  // built stretched: the picture's size was not known yet
    Vector2 shadowOffset{};
    Color shadowColor = Color::Clear();
    float shadowSoftness = 8;
    VertexHelper shadowMesh;  // drawn untextured under the shape
};

}  // namespace Engine
