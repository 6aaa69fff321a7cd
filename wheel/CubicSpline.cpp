/*
 * Builds a smooth piecewise cubic from knots and samples its value or slope. Fit solves a
 * tridiagonal system for the slope at the knots and turns those slopes into two coefficients per
 * segment, a and b. Eval and EvalSlope then walk the queries and the segments forward together
 * through the shared _lastIndex, which is why queries must be sorted and a fit must come first.
 * FitParametric runs two such splines over the distance along a polyline to smooth a curve in the
 * plane.
 */
#include "wheel/CubicSpline.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "wheel/TriDiagonalMatrixF.h"

namespace ZedovIrod {

CubicSpline::CubicSpline(const std::vector<float>& x, const std::vector<float>& y, float startSlope,
                         float endSlope, bool debug) {
    Fit(x, y, startSlope, endSlope, debug);
}

// The unknowns are the slopes k at the knots: a row ties k[i-1], k[i] and k[i+1] together so that
// the second derivative agrees on both sides of knot i. Knots must be strictly ascending, since
// their spacings are divisors. For knots (0,0), (1,1), (2,0) with natural ends the rows are
// 2k0+k1=3, k0+4k1+k2=0 and k1+2k2=-3, giving k = 1.5, 0, -1.5.
void CubicSpline::Fit(const std::vector<float>& x, const std::vector<float>& y, float startSlope,
                      float endSlope, bool /*debug*/) {
    // NaN passes this check on purpose: it asks for a natural end. The checks come before the
    // first assignment, so rejected input leaves an earlier fit untouched.
    if (std::isinf(startSlope) || std::isinf(endSlope))
        throw std::invalid_argument("startSlope and endSlope cannot be infinity.");
    if (x.size() != y.size()) throw std::invalid_argument("x and y must have the same length.");
    if (x.size() < 2) throw std::invalid_argument("A spline needs at least two knots.");

    xOrig = x;
    yOrig = y;
    const int n = static_cast<int>(x.size());
    auto at = [](int i) { return static_cast<size_t>(i); };

    TriDiagonalMatrixF m(n);
    std::vector<float> r(at(n));

    // A natural end has zero second derivative there, which gives 2k0 + k1 = 3dy/dx once scaled by
    // 1/dx. With a given slope the row becomes simply k0 = startSlope.
    if (std::isnan(startSlope)) {
        float dx = x[1] - x[0];
        m.C[0] = 1.0f / dx;
        m.B[0] = 2.0f * m.C[0];
        r[0] = 3 * (y[1] - y[0]) / (dx * dx);
    } else {
        m.B[0] = 1;
        r[0] = startSlope;
    }

    for (int i = 1; i < n - 1; ++i) {
        float dx1 = x[at(i)] - x[at(i - 1)];
        float dx2 = x[at(i + 1)] - x[at(i)];
        float dy1 = y[at(i)] - y[at(i - 1)];
        float dy2 = y[at(i + 1)] - y[at(i)];
        m.A[at(i)] = 1.0f / dx1;
        m.C[at(i)] = 1.0f / dx2;
        m.B[at(i)] = 2.0f * (m.A[at(i)] + m.C[at(i)]);
        r[at(i)] = 3 * (dy1 / (dx1 * dx1) + dy2 / (dx2 * dx2));
    }

    if (std::isnan(endSlope)) {
        float dx = x[at(n - 1)] - x[at(n - 2)];
        float dy = y[at(n - 1)] - y[at(n - 2)];
        m.A[at(n - 1)] = 1.0f / dx;
        m.B[at(n - 1)] = 2.0f * m.A[at(n - 1)];
        r[at(n - 1)] = 3 * (dy / (dx * dx));
    } else {
        m.B[at(n - 1)] = 1;
        r[at(n - 1)] = endSlope;
    }

    std::vector<float> k = m.Solve(r);

    // n knots make n - 1 segments, and entry i - 1 belongs to the segment from knot i - 1 to knot
    // i. Both coefficients measure how far an end slope departs from the straight chord, so a
    // straight segment has a = b = 0. The slopes 1.5, 0, -1.5 above give a = 0.5, 1 and b = 1,
    // 0.5.
    a.assign(at(n - 1), 0);
    b.assign(at(n - 1), 0);
    for (int i = 1; i < n; ++i) {
        float dx = x[at(i)] - x[at(i - 1)];
        float dy = y[at(i)] - y[at(i - 1)];
        a[at(i - 1)] = k[at(i - 1)] * dx - dy;
        b[at(i - 1)] = -k[at(i)] * dx + dy;
    }
    fitted = true;
}

// Moves forward from the last segment used and never back, so a sorted batch costs one pass over
// the knots. A query equal to an inner knot stays in the segment on its left. Stopping at n - 2
// keeps index + 1 valid, and a query beyond the last knot extends the last cubic.
int CubicSpline::GetNextXIndex(float x) {
    if (x < xOrig[static_cast<size_t>(_lastIndex)])
        throw std::invalid_argument("The X values to evaluate must be sorted.");
    const int n = static_cast<int>(xOrig.size());
    while (_lastIndex < n - 2 && x > xOrig[static_cast<size_t>(_lastIndex + 1)]) ++_lastIndex;
    return _lastIndex;
}

// Blends the chord with a correction that vanishes at t = 0 and t = 1, so the curve passes through
// the knots. In the example above, x = 0.5 gives 0.5 + 0.25 * (0.5 * 0.5 + 1 * 0.5) = 0.6875.
float CubicSpline::EvalSpline(float x, int j, bool debug) {
    auto i = static_cast<size_t>(j);
    float dx = xOrig[i + 1] - xOrig[i];
    float t = (x - xOrig[i]) / dx;
    float y = (1 - t) * yOrig[i] + t * yOrig[i + 1] + t * (1 - t) * (a[i] * (1 - t) + b[i] * t);
    if (debug) std::printf("xs = %g, j = %d, t = %g\n", static_cast<double>(x), j, static_cast<double>(t));
    return y;
}

std::vector<float> CubicSpline::Eval(const std::vector<float>& x, bool debug) {
    if (!fitted) throw std::logic_error("Fit must be called before you can evaluate.");
    std::vector<float> y(x.size());
    // Starts the walk again for this batch; a position left by an earlier call would make smaller
    // values throw.
    _lastIndex = 0;
    for (size_t i = 0; i < x.size(); ++i) y[i] = EvalSpline(x[i], GetNextXIndex(x[i]), debug);
    return y;
}

std::vector<float> CubicSpline::EvalSlope(const std::vector<float>& x, bool debug) {
    if (!fitted) throw std::logic_error("Fit must be called before you can evaluate.");
    std::vector<float> slopes(x.size());
    _lastIndex = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        int j = GetNextXIndex(x[i]);
        auto k = static_cast<size_t>(j);
        float dx = xOrig[k + 1] - xOrig[k];
        float dy = yOrig[k + 1] - yOrig[k];
        float t = (x[i] - xOrig[k]) / dx;
        // The derivative of EvalSpline's formula by t, divided by dx. At t = 0 it reduces to (dy +
        // a) / dx and at t = 1 to (dy - b) / dx, which are the knot slopes Fit solved for.
        slopes[i] =
            dy / dx + (1 - 2 * t) * (a[k] * (1 - t) + b[k] * t) / dx + t * (1 - t) * (b[k] - a[k]) / dx;
        if (debug)
            std::printf("[%zu]: xs = %g, j = %d, t = %g\n", i, static_cast<double>(x[i]), j,
                        static_cast<double>(t));
    }
    return slopes;
}

std::vector<float> CubicSpline::FitAndEval(const std::vector<float>& x, const std::vector<float>& y,
                                           const std::vector<float>& xs, float startSlope, float endSlope,
                                           bool debug) {
    Fit(x, y, startSlope, endSlope, debug);
    return Eval(xs, debug);
}

std::vector<float> CubicSpline::Compute(const std::vector<float>& x, const std::vector<float>& y,
                                        const std::vector<float>& xs, float startSlope, float endSlope,
                                        bool debug) {
    CubicSpline spline(x, y, startSlope, endSlope, debug);
    return spline.Eval(xs, debug);
}

// Uses the cumulative chord length as the common parameter, so x may run backwards or stand still
// along the curve. Neighbouring points must differ, because equal distances would give Fit a zero
// spacing.
void CubicSpline::FitParametric(const std::vector<float>& x, const std::vector<float>& y, int nOutputPoints,
                                std::vector<float>& xs, std::vector<float>& ys, float firstDx, float firstDy,
                                float lastDx, float lastDy) {
    const size_t n = x.size();
    std::vector<float> dists(n);
    float totalDist = 0;
    for (size_t i = 1; i < n; ++i) {
        float dx = x[i] - x[i - 1];
        float dy = y[i] - y[i - 1];
        totalDist += std::sqrt(dx * dx + dy * dy);
        dists[i] = totalDist;
    }

    const auto nOut = static_cast<size_t>(nOutputPoints < 0 ? 0 : nOutputPoints);
    // n samples span n - 1 gaps: a length of 10 with 5 points gives steps of 2.5, at 0, 2.5, 5,
    // 7.5 and 10.
    float dt = totalDist / static_cast<float>(nOutputPoints - 1);
    std::vector<float> times(nOut);
    for (size_t i = 1; i < nOut; ++i) times[i] = times[i - 1] + dt;

    // Directions left at NaN stay NaN through the division by dt, so Fit gives both splines
    // natural ends.
    NormalizeVector(firstDx, firstDy);
    NormalizeVector(lastDx, lastDy);

    CubicSpline xSpline(dists, x, firstDx / dt, lastDx / dt);
    xs = xSpline.Eval(times);
    CubicSpline ySpline(dists, y, firstDy / dt, lastDy / dt);
    ys = ySpline.Eval(times);
}

void CubicSpline::NormalizeVector(float& dx, float& dy) {
    if (std::isnan(dx) || std::isnan(dy)) {
        dx = dy = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    // A vector without length has no direction, hence the throw below; (3, 4) has length 5 and
    // becomes (0.6, 0.8).
    float r = std::sqrt(dx * dx + dy * dy);
    if (r <= std::numeric_limits<float>::denorm_min())
        throw std::invalid_argument("The input vector is too small to be normalized.");
    dx /= r;
    dy /= r;
}

}  // namespace ZedovIrod
