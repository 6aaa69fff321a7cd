#pragma once
// A cubic spline through knots (x ascending): fitted once, then evaluated at ascending positions.
// A NaN end slope gives a natural end. FitParametric fits x(s) and y(s) over the cumulative chord length
// and samples both at equally spaced s: the smoothing used by the selection line.
// Misuse is reported with std::invalid_argument or std::logic_error.
#include <limits>
#include <vector>

namespace ZedovIrod {

class CubicSpline {
public:
    static constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

    CubicSpline() = default;
    CubicSpline(const std::vector<float>& x, const std::vector<float>& y, float startSlope = kNaN,
                float endSlope = kNaN, bool debug = false);

    void Fit(const std::vector<float>& x, const std::vector<float>& y, float startSlope = kNaN,
             float endSlope = kNaN, bool debug = false);
    std::vector<float> Eval(const std::vector<float>& x, bool debug = false);
    std::vector<float> EvalSlope(const std::vector<float>& x, bool debug = false);
    std::vector<float> FitAndEval(const std::vector<float>& x, const std::vector<float>& y,
                                  const std::vector<float>& xs, float startSlope = kNaN,
                                  float endSlope = kNaN, bool debug = false);

    static std::vector<float> Compute(const std::vector<float>& x, const std::vector<float>& y,
                                      const std::vector<float>& xs, float startSlope = kNaN,
                                      float endSlope = kNaN, bool debug = false);
    static void FitParametric(const std::vector<float>& x, const std::vector<float>& y, int nOutputPoints,
                              std::vector<float>& xs, std::vector<float>& ys, float firstDx = kNaN,
                              float firstDy = kNaN, float lastDx = kNaN, float lastDy = kNaN);
    // Makes (dx, dy) a unit vector; NaN in either makes both NaN.
    static void NormalizeVector(float& dx, float& dy);

    const std::vector<float>& CoefficientsA() const { return a; }
    const std::vector<float>& CoefficientsB() const { return b; }

private:
    int GetNextXIndex(float x);
    float EvalSpline(float x, int j, bool debug);

    std::vector<float> a;
    std::vector<float> b;
    bool fitted = false;  // a and b hold a fit
    std::vector<float> xOrig;
    std::vector<float> yOrig;
    int _lastIndex = 0;
};

}  // namespace ZedovIrod
