// The spline fitter and the tridiagonal solver against values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "wheel/CubicSpline.h"
#include "wheel/TriDiagonalMatrixF.h"

namespace ZedovIrod {
namespace {

TEST(TriDiagonalMatrixF, SolvesAKnownSystem) {
    // [2 1 0 0; 1 2 1 0; 0 1 2 1; 0 0 1 2] x = d with x = (1, 2, 3, 4).
    TriDiagonalMatrixF m(4);
    for (int i = 0; i < 4; ++i) m.Set(i, i, 2);
    for (int i = 0; i < 3; ++i) {
        m.Set(i, i + 1, 1);
        m.Set(i + 1, i, 1);
    }
    // The right-hand side follows from x = (1, 2, 3, 4) row by row: 2+2 = 4, 1+4+3 = 8, 2+6+4 = 12
    // and 3+8 = 11.
    std::vector<float> x = m.Solve({4, 8, 12, 11});
    ASSERT_EQ(x.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(x[static_cast<size_t>(i)], static_cast<float>(i) + 1.0f, 1e-5f) << "x[" << i << "]";
}

TEST(TriDiagonalMatrixF, IndexerReadsDiagonalsAndRefusesOtherCells) {
    TriDiagonalMatrixF m(3);
    // All three arrays are indexed by row, so A[0] and C[N-1] match no cell of the matrix.
    m.Set(1, 0, 5);  // A[1]
    m.Set(1, 1, 6);  // B[1]
    m.Set(1, 2, 7);  // C[1]
    EXPECT_EQ(m.A[1], 5);
    EXPECT_EQ(m.B[1], 6);
    EXPECT_EQ(m.C[1], 7);
    EXPECT_EQ(m(1, 0), 5);
    EXPECT_EQ(m(0, 2), 0);  // off the three diagonals
    EXPECT_EQ(m.N(), 3);
    // Reading off the three diagonals gives 0 while writing there throws, as no array holds such a
    // cell.
    try {
        m.Set(0, 2, 1);
        FAIL() << "an off-diagonal write must fail";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Only the main, super, and sub diagonals can be set.");
    }
}

TEST(TriDiagonalMatrixF, SolveRefusesAWrongSize) {
    TriDiagonalMatrixF m(3);
    try {
        m.Solve({1, 2});
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The input d is not the same size as this matrix.");
    }
}

TEST(TriDiagonalMatrixF, DisplayString) {
    TriDiagonalMatrixF m(2);
    m.Set(0, 0, 1.5f);
    m.Set(0, 1, 2);
    m.Set(1, 0, -1);
    m.Set(1, 1, 0.75f);
    EXPECT_EQ(m.ToDisplayString(), "1.5, 2\n-1, 0.75\n");
    // The format applies to each number and the prefix to each row; the empty matrix below gets
    // the prefix once and no line break.
    EXPECT_EQ(m.ToDisplayString(":F2", "> "), "> 1.50, 2.00\n> -1.00, 0.75\n");
    // 0.75 lies halfway between 0.7 and 0.8 and must come out as 0.8.
    EXPECT_EQ(m.ToDisplayString(":0.0"), "1.5, 2.0\n-1.0, 0.8\n");
    EXPECT_EQ(TriDiagonalMatrixF(0).ToDisplayString("", "M: "), "M: 0x0 Matrix");
}

// Natural spline through (0,0), (1,1), (2,0): on [0,1] it is -x^3/2 + 3x/2, mirrored on [1,2].
TEST(CubicSpline, NaturalSplineMatchesTheHandWorkedCurve) {
    CubicSpline spline({0, 1, 2}, {0, 1, 0});
    std::vector<float> y = spline.Eval({0, 0.5f, 1, 1.5f, 2});
    // At 0.5 the curve gives -0.0625 + 0.75 = 0.6875. Its slope, -3x^2/2 + 3/2, is 1.5 at 0 and 0
    // at 1, and the mirrored half ends at -1.5.
    std::vector<float> expected{0, 0.6875f, 1, 0.6875f, 0};
    for (size_t i = 0; i < y.size(); ++i) EXPECT_NEAR(y[i], expected[i], 1e-5f) << "at sample " << i;

    std::vector<float> slopes = spline.EvalSlope({0, 1, 2});
    EXPECT_NEAR(slopes[0], 1.5f, 1e-5f);
    EXPECT_NEAR(slopes[1], 0, 1e-5f);
    EXPECT_NEAR(slopes[2], -1.5f, 1e-5f);
}

TEST(CubicSpline, ClampedEndsTakeTheGivenSlopes) {
    std::vector<float> slopes;
    CubicSpline spline;
    // Knots 1 and 2 apart check that the end slopes also hold with uneven spacing.
    spline.Fit({0, 1, 3}, {1, 2, 0}, 0.5f, -2.0f);
    slopes = spline.EvalSlope({0, 3});
    EXPECT_NEAR(slopes[0], 0.5f, 1e-5f);
    EXPECT_NEAR(slopes[1], -2.0f, 1e-5f);
    // A straight line is reproduced exactly, inside and beyond the knots.
    std::vector<float> y = CubicSpline::Compute({0, 1, 2, 4}, {1, 3, 5, 9}, {0.5f, 3, 5});
    // The line is y = 2x + 1, and the last position, 5, lies past the final knot at 4, so its
    // value is extrapolated.
    EXPECT_NEAR(y[0], 2, 1e-5f);
    EXPECT_NEAR(y[1], 7, 1e-5f);
    EXPECT_NEAR(y[2], 11, 1e-4f);
}

TEST(CubicSpline, MisuseIsReported) {
    CubicSpline unfitted;
    EXPECT_THROW(unfitted.Eval({0}), std::logic_error);
    // An infinite start slope is refused already in the constructor, before any evaluation.
    EXPECT_THROW(CubicSpline({0, 1}, {0, 1}, INFINITY), std::invalid_argument);

    CubicSpline spline({0, 1, 2}, {0, 1, 0});
    try {
        spline.Eval({1.5f, 0.5f});
        FAIL() << "descending positions must fail";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The X values to evaluate must be sorted.");
    }
}

TEST(CubicSpline, NormalizeVector) {
    float dx = 3, dy = 4;
    CubicSpline::NormalizeVector(dx, dy);
    EXPECT_FLOAT_EQ(dx, 0.6f);
    EXPECT_FLOAT_EQ(dy, 0.8f);

    dx = CubicSpline::kNaN;
    dy = 1;
    CubicSpline::NormalizeVector(dx, dy);
    // One NaN makes the length NaN, so both parts become NaN, whereas a zero vector throws.
    EXPECT_TRUE(std::isnan(dx) && std::isnan(dy));

    dx = dy = 0;
    EXPECT_THROW(CubicSpline::NormalizeVector(dx, dy), std::invalid_argument);
}

TEST(CubicSpline, ParametricFitOfCollinearPointsSamplesTheLineEvenly) {
    std::vector<float> xs, ys;
    // Samples are spaced by distance along the chords, so they come out even although the knots
    // are 10 and 30 apart in x: quarters of the way give 0, 10, 20, 30 and 40.
    CubicSpline::FitParametric({0, 10, 40}, {0, 10, 40}, 5, xs, ys);
    ASSERT_EQ(xs.size(), 5u);
    ASSERT_EQ(ys.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(xs[i], 10.0f * static_cast<float>(i), 1e-3f) << "sample " << i;
        EXPECT_NEAR(ys[i], xs[i], 1e-3f) << "sample " << i;
    }
}

TEST(CubicSpline, ParametricFitPassesThroughItsEndsAndKnots) {
    std::vector<float> xs, ys;
    // Three knots with equal chords: sample 0, 2 and 4 of 5 fall on the knots.
    CubicSpline::FitParametric({0, 100, 100}, {0, 0, 100}, 5, xs, ys);
    // The chords are 100 long each, so the samples lie at 0, 50, 100, 150 and 200 along them. At
    // 50 a spline with natural ends gives y = -9.375.
    EXPECT_NEAR(xs[0], 0, 1e-3f);
    EXPECT_NEAR(ys[0], 0, 1e-3f);
    EXPECT_NEAR(xs[2], 100, 1e-3f);
    EXPECT_NEAR(ys[2], 0, 1e-3f);
    EXPECT_NEAR(xs[4], 100, 1e-2f);
    EXPECT_NEAR(ys[4], 100, 1e-2f);
    // The corner is rounded: halfway along the first chord the curve bulges below the x axis.
    EXPECT_LT(ys[1], 0);
}

}  // namespace
}  // namespace ZedovIrod
