// The selection line's mesh: segments, caps, joints, repeated points and the spline option.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "wheel/UILine.h"

namespace ZedovIrod {
namespace {

using Engine::Vector2;

// Checks the mesh that a UILine builds from a list of points, by counting vertices and measuring
// positions instead of looking at a picture. The fixture gives each test a fresh line in its own
// scene, with thickness 10, six roundness steps and the spline off; tests that need other settings
// change the fields before drawing. Draw sets the points and hands back the line's mesh. The tests
// rely on the order of its parts: start cap, segment rectangles, joints, end cap.
class UILineTest : public ::testing::Test {
protected:
    UILineTest() {
        line = scene.CreateObject("line")->AddComponent<UILine>();
        line->thickness = 10;
        line->lineRoundness = kRoundness;
        line->cubicSpline = false;
    }
    const Engine::VertexHelper& Draw(const std::vector<Vector2>& points) {
        line->SetPoints(points);
        return line->Mesh();
    }

    static constexpr int kRoundness = 6;
    // Cap triangles share no vertices, so a cap of 6 triangles has 3 * 6 = 18 of them.
    static constexpr int kCapVerts = 3 * kRoundness;
    Engine::Scene scene;
    UILine* line = nullptr;
};

TEST_F(UILineTest, NoPointOrOnePointDrawsNothing) {
    EXPECT_EQ(Draw({}).VertexCount(), 0);
    // A single point has no direction, so not even caps are expected.
    EXPECT_EQ(Draw({{5, 5}}).VertexCount(), 0);
    EXPECT_TRUE(line->Mesh().Indices().empty());
}

TEST_F(UILineTest, TwoPointsAreOneRectangleWithTwoHalfDiscCaps) {
    const auto& mesh = Draw({{0, 0}, {100, 0}});
    // 18 + 4 + 18 = 40 vertices.
    ASSERT_EQ(mesh.VertexCount(), 2 * kCapVerts + 4);
    // Six triangles in each cap and two in the rectangle make 14, so 42 indices.
    EXPECT_EQ(mesh.Indices().size(), static_cast<size_t>(3 * (2 * kRoundness + 2)));

    // The rectangle follows the start cap: left side below (the right-hand normal points down here).
    const auto& v = mesh.Vertices();
    // Skips the 18 vertices of the start cap. The sides lie at y = 10 and y = -10, so thickness is
    // half the width of the line: 10 draws a band 20 wide.
    auto at = [&](int i) { return v[static_cast<size_t>(kCapVerts + i)].position; };
    EXPECT_NEAR(at(0).x, 0, 1e-4f);  // startLeft
    EXPECT_NEAR(at(0).y, 10, 1e-4f);
    EXPECT_NEAR(at(1).x, 100, 1e-4f);  // endLeft
    EXPECT_NEAR(at(2).y, -10, 1e-4f);  // endRight
    EXPECT_NEAR(at(3).x, 0, 1e-4f);    // startRight
    EXPECT_NEAR(at(3).y, -10, 1e-4f);

    // The start cap bulges backwards (x <= 0), the end cap forwards (x >= 100), radius = thickness.
    for (int i = 0; i < kCapVerts; ++i) {
        Vector2 p = v[static_cast<size_t>(i)].position;
        EXPECT_LE(p.x, 1e-3f) << "start cap vertex " << i;
        // The start point is the origin, so the length of p is its distance from the cap's centre.
        EXPECT_LE(p.Length(), 10.001f);
        Vector2 q = v[static_cast<size_t>(kCapVerts + 4 + i)].position;
        EXPECT_GE(q.x, 100 - 1e-3f) << "end cap vertex " << i;
    }
}

TEST_F(UILineTest, StraightRunHasNoJoint) {
    // The direction does not change at (50, 0), so there are two rectangles of 4 and no third fan:
    // 36 + 8 = 44.
    EXPECT_EQ(Draw({{0, 0}, {50, 0}, {120, 0}}).VertexCount(), 2 * kCapVerts + 8);
}

TEST_F(UILineTest, LeftTurnFillsTheOuterCornerWithAFan) {
    const auto& mesh = Draw({{0, 0}, {100, 0}, {100, 100}});
    ASSERT_EQ(mesh.VertexCount(), 3 * kCapVerts + 8);
    const auto& v = mesh.Vertices();
    // Start cap, two rectangles, then the joint fan around the corner at (100, 0).
    const int fan = kCapVerts + 8;
    Vector2 pivot{100, 0};
    for (int i = 0; i < kRoundness; ++i) {
        Vector2 a = v[static_cast<size_t>(fan + 3 * i)].position;
        Vector2 b = v[static_cast<size_t>(fan + 3 * i + 1)].position;
        Vector2 c = v[static_cast<size_t>(fan + 3 * i + 2)].position;
        // The third vertex of each fan triangle is the corner itself; the first two lie on the
        // arc.
        EXPECT_NEAR(c.x, pivot.x, 1e-4f);
        EXPECT_NEAR(c.y, pivot.y, 1e-4f);
        for (Vector2 p : {a, b}) {
            EXPECT_NEAR(Vector2::Distance(p, pivot), 10, 1e-3f);
            // The outer side of a left turn is down and to the right.
            EXPECT_GE(p.x, pivot.x - 1e-3f) << "fan triangle " << i;
            EXPECT_LE(p.y, pivot.y + 1e-3f) << "fan triangle " << i;
        }
    }
    // The fan spans the whole 90 degrees of the turn.
    Vector2 first = v[static_cast<size_t>(fan)].position;
    // The last triangle starts at fan + 15, and its second vertex, fan + 16, is the far end of the
    // arc.
    Vector2 last = v[static_cast<size_t>(fan + 3 * (kRoundness - 1) + 1)].position;
    EXPECT_NEAR(first.x, 110, 1e-3f);
    EXPECT_NEAR(first.y, 0, 1e-3f);
    EXPECT_NEAR(last.x, 100, 1e-3f);
    EXPECT_NEAR(last.y, -10, 1e-3f);
}

TEST_F(UILineTest, RightTurnFillsTheLeftSide) {
    const auto& mesh = Draw({{0, 0}, {100, 0}, {100, -100}});
    const auto& v = mesh.Vertices();
    const int fan = kCapVerts + 8;
    // The corner vertices meet both bounds too, so the arc need not be told apart from them here.
    for (int i = 0; i < 3 * kRoundness; ++i) {
        Vector2 p = v[static_cast<size_t>(fan + i)].position;
        EXPECT_GE(p.x, 100 - 1e-3f);
        EXPECT_GE(p.y, -1e-3f);
    }
}

TEST_F(UILineTest, RepeatedPointsDrawAsOne) {
    line->SetPoints({{0, 0}, {0, 0}, {100, 0}, {100, 0}});
    // Both doubled ends collapse, leaving one segment and no zero-length one.
    EXPECT_EQ(line->LinePoints().size(), 2u);
    EXPECT_EQ(line->Mesh().VertexCount(), 2 * kCapVerts + 4);
}

TEST_F(UILineTest, ZeroRoundnessHasSquareEndsAndOpenJoints) {
    line->lineRoundness = 0;
    EXPECT_EQ(Draw({{0, 0}, {100, 0}}).VertexCount(), 4);
    // Two rectangles and nothing between them at the corner.
    EXPECT_EQ(Draw({{0, 0}, {100, 0}, {100, 100}}).VertexCount(), 8);
}

TEST_F(UILineTest, SplineSmoothsAndGrowsItsSampleCount) {
    line->cubicSpline = true;
    line->cubicSplinePoints = 10;
    std::vector<Vector2> twelve;
    // Points one radian apart on a circle of radius 200: none repeats, and there are more of them
    // than the 10 samples asked for.
    for (int i = 0; i < 12; ++i)
        twelve.push_back({std::cos(static_cast<float>(i)) * 200, std::sin(static_cast<float>(i)) * 200});
    line->SetPoints(twelve);
    // The line writes the raised count back into its public field, so there is a sample for each
    // of the 12 points.
    EXPECT_EQ(line->cubicSplinePoints, 12);
    EXPECT_EQ(line->LinePoints().size(), 12u);
    // The raised count stays for shorter selections.
    line->SetPoints({{0, 0}, {100, 0}, {100, 100}});
    EXPECT_EQ(line->cubicSplinePoints, 12);
    EXPECT_EQ(line->LinePoints().size(), 12u);
    // Two points are drawn as they are.
    line->SetPoints({{0, 0}, {100, 0}});
    EXPECT_EQ(line->LinePoints().size(), 2u);
}

TEST_F(UILineTest, SplineJointsAreSingleTriangles) {
    line->cubicSpline = true;
    line->cubicSplinePoints = 3;  // the samples fall on the three knots
    const auto& mesh = Draw({{0, 0}, {100, 0}, {100, 100}});
    // The corner takes 3 vertices here, where the plain line's fan takes 18: 36 + 8 + 3 = 47.
    EXPECT_EQ(mesh.VertexCount(), 2 * kCapVerts + 8 + 3);
}

TEST_F(UILineTest, VerticesCarryTheColourInEightBits) {
    line->SetColor({0.5f, 0.2f, 0.9f, 1});
    const auto& mesh = Draw({{0, 0}, {100, 0}});
    // 0.5 * 255 = 127.5 becomes 128 and 0.9 * 255 = 229.5 becomes 230, so halves round up; 0.2 *
    // 255 is 51.
    Engine::Color expected = Engine::Color::FromBytes(128, 51, 230, 255);
    for (const auto& vertex : mesh.Vertices()) {
        EXPECT_FLOAT_EQ(vertex.color.r, expected.r);
        EXPECT_FLOAT_EQ(vertex.color.g, expected.g);
        EXPECT_FLOAT_EQ(vertex.color.b, expected.b);
        EXPECT_FLOAT_EQ(vertex.color.a, 1);
    }
}

TEST_F(UILineTest, TakesNoPointerHits) {
    EXPECT_FALSE(line->RaycastTarget());
}

}  // namespace
}  // namespace ZedovIrod
