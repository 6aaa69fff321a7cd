#pragma once
// The thick line through the selected letters: a rectangle per segment, half-disc caps at both ends and
// filled joints, optionally smoothed by a parametric cubic spline first. It lives in the wheel's local
// space and takes no pointer hits.
#include <memory>
#include <vector>

#include "engine/Graphic.h"
#include "engine/Math.h"

namespace ZedovIrod {

class UILine : public Engine::Graphic {
public:
    // Settings.
    float thickness = 14;    // half the line's width; radius of caps and joints
    int lineRoundness = 10;  // triangles per cap and per joint fan; 0 or less: none
    bool cubicSpline = false;
    int cubicSplinePoints = 30;

    UILine();

    // Replaces the drawn points (dropping exact repeats of the previous point) and rebuilds the mesh.
    void SetPoints(const std::vector<Engine::Vector2>& newPoints);
    std::vector<Engine::Vector2>& LinePoints() { return linePoints; }

    void PopulateCircle(Engine::VertexHelper& vh, Engine::Vector2 center, Engine::Vector2 direction,
                        float angle);
    void FillGap(Engine::VertexHelper& vh, Engine::Vector2 point1, Engine::Vector2 point2,
                 Engine::Vector2 pivot, float angle);

    bool HitTest(Engine::Vector2 localPoint) const override;
    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void PopulateMesh(Engine::VertexHelper& vh) override;

private:
    Engine::Color VertexColor() const;
    std::vector<Engine::Vector2> linePoints;
};

}  // namespace ZedovIrod
