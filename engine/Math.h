/*
 * Supplies the arithmetic that positions, tints and transforms are computed with. The types hold
 * bare floats and enforce no ranges on them. Vector2 converts to Vector3 implicitly, and XY goes
 * back by dropping z. A Matrix2D is built from Translate, Scale and Rotate, joined with operator*
 * and used through Apply for points or ApplyVector for offsets, while Inverse maps back.
 */
#pragma once
// Small value types of the engine: vectors, colours, rectangles and a 2D affine matrix.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace Engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2 Scale(Vector2 o) const { return {x * o.x, y * o.y}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Compares exactly, with no tolerance, so results reached by different calculations may differ
    // by rounding.
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    Vector2 Normalized() const {
        float l = Length();
        // Vectors of length 1e-6 or less become zero, which avoids a division by zero.
        return l > 1e-6f ? *this / l : Vector2{};
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // t is not clamped: 1.5 goes half the distance past b.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vector2 XY() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vector3&) const = default;
    static constexpr Vector3 One() { return {1, 1, 1}; }
};

// Channels in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Tints channel by channel: white leaves the other colour as it is. The product is not
    // clamped.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static Color Lerp(Color a, Color b, float t);  // t clamped to 0..1
    static Color LerpUnclamped(Color a, Color b, float t);
    // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); false when the text is not a colour.
    static bool TryParseHtml(const std::string& text, Color& out);
    std::string ToHex() const;  // "RRGGBBAA", upper case
    static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle: x, y is the minimum corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // All four edges count as inside, so two rectangles that touch both contain a point on the
    // shared edge. A negative width or height contains nothing.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

// 2D affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Matrix2D {
    // (a, b) is the image of the x axis, (c, d) that of the y axis and (tx, ty) that of the
    // origin. The defaults form the identity.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static Matrix2D Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Matrix2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Matrix2D Rotate(float degrees);
    // The right operand acts first: Translate({10, 0}) * Scale({2, 2}) takes (3, 0) to (6, 0) and
    // then to (16, 0), while the reverse order gives (26, 0).
    Matrix2D operator*(const Matrix2D& o) const;  // this after o
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out tx and ty, since the offset between two points stays the same when both are
    // shifted.
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Matrix2D Inverse() const;
};

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
// Multiply to go from degrees to radians, divide to go back.
constexpr float kDeg2Rad = 0.017453292f;

}  // namespace Engine
