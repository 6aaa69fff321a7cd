/*
 * Turns a list of points into the mesh of a thick, rounded line. SetPoints filters the points, may
 * resample them along a spline and marks the vertices dirty; PopulateMesh then builds the whole
 * mesh from linePoints. Each segment becomes a quad, a change of direction gets a filler on its
 * outer side, and both ends get a half disc. The pieces share no vertices, so each one numbers its
 * triangles from the vertex count at its start.
 */
#include "wheel/UILine.h"

#include <cmath>
#include <numbers>

#include "framework/Vector2Extension.h"
#include "wheel/CubicSpline.h"

namespace ZedovIrod {

using Engine::Vector2;

UILine::UILine() {
    SetRaycastTarget(false);
}

std::unique_ptr<Engine::Component> UILine::Clone() const {
    return Engine::CloneAs(*this);
}

// Rejects every point, so the line cannot be hit even if the raycast flag is switched on later.
bool UILine::HitTest(Engine::Vector2) const {
    return false;
}

void UILine::SetPoints(const std::vector<Vector2>& newPoints) {
    linePoints.clear();
    // Only neighbours are compared: a, a, b, a becomes a, b, a, so a line may still return to an
    // earlier point.
    for (size_t i = 0; i < newPoints.size(); ++i) {
        // A finger resting exactly on a letter repeats its point: draw it once.
        if (i > 0 && newPoints[i].x == newPoints[i - 1].x && newPoints[i].y == newPoints[i - 1].y) continue;
        linePoints.push_back(newPoints[i]);
    }

    // Two points make a straight line, which a spline would not change.
    if (cubicSpline && linePoints.size() > 2) {
        // Keeps the sample count from falling below the number of points. This raises the setting
        // itself: 40 points with a setting of 30 make it 40 for later calls too.
        if (cubicSplinePoints < static_cast<int>(linePoints.size()))
            cubicSplinePoints = static_cast<int>(linePoints.size());
        std::vector<float> x, y;
        x.reserve(linePoints.size());
        y.reserve(linePoints.size());
        for (auto p : linePoints) {
            x.push_back(p.x);
            y.push_back(p.y);
        }
        std::vector<float> xs, ys;
        CubicSpline::FitParametric(x, y, cubicSplinePoints, xs, ys);
        linePoints.clear();
        for (size_t i = 0; i < xs.size(); ++i) linePoints.push_back({xs[i], ys[i]});
    }
    // Reached for an empty list as well, so that clearing the points also removes the drawn line.
    SetVerticesDirty();
}

Engine::Color UILine::VertexColor() const {
    // The mesh carries 8-bit colours, as the renderer's vertex format does.
    auto quantise = [](float channel) { return std::round(Engine::Clamp01(channel) * 255.0f) / 255.0f; };
    return {quantise(color.r), quantise(color.g), quantise(color.b), quantise(color.a)};
}

void UILine::PopulateMesh(Engine::VertexHelper& vh) {
    vh.Clear();
    const auto& points = linePoints;
    const size_t n = points.size();
    if (n < 2) return;
    const Engine::Color c = VertexColor();

    // The direction points away from the second point, so the half disc bulges outwards from the
    // start of the line.
    PopulateCircle(vh, points[0], points[0] - points[1], 180);

    Vector2 prevDir, prevEndLeft, prevEndRight;
    bool havePrevious = false;
    for (size_t i = 0; i + 1 < n; ++i) {
        Vector2 p0 = points[i];
        Vector2 p1 = points[i + 1];
        // Spline samples may coincide, and a segment of no length has no direction to build a quad
        // from.
        if (p0.x == p1.x && p0.y == p1.y) continue;

        Vector2 d = (p1 - p0).Normalized();
        Vector2 s = Vector2Extension::Rotate(d, -90).Normalized();
        Vector2 startLeft = p0 - s * thickness;
        Vector2 endLeft = p1 - s * thickness;
        Vector2 endRight = p1 + s * thickness;
        Vector2 startRight = p0 + s * thickness;

        // Taken before the vertices are added, so k is the index of startLeft. The two triangles
        // share the diagonal from startLeft to endRight.
        int k = vh.VertexCount();
        vh.AddVert(startLeft, c);
        vh.AddVert(endLeft, c);
        vh.AddVert(endRight, c);
        vh.AddVert(startRight, c);
        vh.AddTriangle(k, k + 1, k + 2);
        vh.AddTriangle(k + 2, k + 3, k);

        if (havePrevious) {
            // The signed turn between the two directions, from their cross and dot products: from
            // (1, 0) to (0, 1) these are 1 and 0, so theta is a quarter turn, 90 degrees. A
            // straight continuation gives 0 and needs no filler.
            float theta = std::atan2(prevDir.x * d.y - prevDir.y * d.x, prevDir.x * d.x + prevDir.y * d.y);
            float degrees = theta * 180.0f / std::numbers::pi_v<float>;
            if (theta > 0) {
                // Turning left opens the gap on the right.
                if (cubicSpline) {
                    // Along a spline one flat triangle closes the gap, in place of a whole fan of
                    // them per joint.
                    int j = vh.VertexCount();
                    vh.AddVert(startRight, c);
                    vh.AddVert(prevEndRight, c);
                    vh.AddVert(p0, c);
                    vh.AddTriangle(j, j + 1, j + 2);
                } else {
                    FillGap(vh, startRight, prevEndRight, p0, degrees);
                }
            } else if (theta < 0) {
                if (cubicSpline) {
                    int j = vh.VertexCount();
                    vh.AddVert(prevEndLeft, c);
                    vh.AddVert(startLeft, c);
                    vh.AddVert(p0, c);
                    vh.AddTriangle(j, j + 1, j + 2);
                } else {
                    FillGap(vh, prevEndLeft, startLeft, p0, degrees);
                }
            }
        }
        // Updated only for segments that were drawn, so a joint connects to the last real segment
        // even when repeated points were skipped between them.
        prevDir = d;
        prevEndLeft = endLeft;
        prevEndRight = endRight;
        havePrevious = true;
    }

    PopulateCircle(vh, points[n - 1], points[n - 1] - points[n - 2], 180);
}

// The fan is centred on the line from the pivot through the middle of the gap's open edge. The
// angle's sign sets which way it is swept, and half of it lies on each side.
void UILine::FillGap(Engine::VertexHelper& vh, Vector2 point1, Vector2 point2, Vector2 pivot, float angle) {
    Vector2 mid = point2 + (point1 - point2) / 2;
    PopulateCircle(vh, pivot, mid - pivot, angle);
}

// Draws a fan of lineRoundness triangles, centred on direction. With 180 degrees and 10 triangles
// it starts at +90 degrees from direction and moves by -18 per step to end at -90.
void UILine::PopulateCircle(Engine::VertexHelper& vh, Vector2 center, Vector2 direction, float angle) {
    if (lineRoundness == 0) return;
    const Engine::Color c = VertexColor();
    Vector2 start = Vector2Extension::Rotate(direction, angle / 2).Normalized();
    Vector2 prev = start;
    for (int i = 1; i <= lineRoundness; ++i) {
        // Each edge is rotated from start rather than from the previous edge, so rounding errors
        // do not add up around the arc.
        Vector2 cur = Vector2Extension::Rotate(
                          start, -(angle / static_cast<float>(lineRoundness)) * static_cast<float>(i))
                          .Normalized();
        int k = vh.VertexCount();
        vh.AddVert(center + prev * thickness, c);
        vh.AddVert(center + cur * thickness, c);
        vh.AddVert(center, c);
        vh.AddTriangle(k, k + 1, k + 2);
        prev = cur;
    }
}

}  // namespace ZedovIrod
