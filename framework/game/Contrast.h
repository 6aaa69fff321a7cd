#pragma once
// Readability of text colours: the relative luminance of a colour, the contrast ratio of two colours
// (1 to 21; 4.5 is the least for body text), a translucent colour seen over another, and the better of
// two text colours on a background. Colours are sRGB; alpha is ignored except by Over.
#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace ZedovIrod::Contrast {

inline float Luminance(Engine::Color c) {
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

inline float Ratio(Engine::Color a, Engine::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// A colour with alpha drawn over an opaque one.
inline Engine::Color Over(Engine::Color top, Engine::Color below) {
    const float a = top.a;
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
}

// Whichever of the two text colours reads better on the background.
inline Engine::Color ReadableOn(Engine::Color background, Engine::Color light, Engine::Color dark) {
    return Ratio(light, background) >= Ratio(dark, background) ? light : dark;
}

}  // namespace ZedovIrod::Contrast
