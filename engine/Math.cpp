/*
 * Turns hex text into colours and back, blends colours, and composes and inverts 2D affine
 * matrices. Lerp clamps its factor and hands over to LerpUnclamped. TryParseHtml scales its bytes
 * to floats through FromBytes, and ToHex goes the other way, with alpha last in both.
 */
#include "engine/Math.h"

#include <cctype>
#include <cstdio>

namespace Engine {

Color Color::Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Color Color::LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

bool Color::TryParseHtml(const std::string& text, Color& out) {
    std::string_view s = text;
    if (!s.empty() && s.front() == '#') s.remove_prefix(1);
    if (s.size() != 6 && s.size() != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour. On a false return out keeps its
    // old value.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < s.size(); i += 2) {
        int value = 0;
        for (size_t k = i; k < i + 2; ++k) {
            char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[k])));
            int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (digit < 0) return false;
            value = value * 16 + digit;
        }
        bytes[i / 2] = static_cast<uint8_t>(value);
    }
    out = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

std::string Color::ToHex() const {
    // Rounds to the nearest step: 0.5 gives 127.5, which lround takes up to 128, printed as 80.
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(Clamp01(v) * 255.f)); };
    char buf[9];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

Matrix2D Matrix2D::Rotate(float degrees) {
    float rad = degrees * kDeg2Rad;
    float c = std::cos(rad), s = std::sin(rad);
    return {c, s, -s, c, 0, 0};
}

Matrix2D Matrix2D::operator*(const Matrix2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Matrix2D Matrix2D::Inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {1, 0, 0, 1, -tx, -ty};  // degenerate (zero scale): best effort
    float id = 1.f / det;
    Matrix2D r{d * id, -b * id, -c * id, a * id, 0, 0};
    // The shift is undone through the inverted linear part, so r.a to r.d must be set first.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

}  // namespace Engine
