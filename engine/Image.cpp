#include "engine/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/RectTransform.h"

namespace Engine {

namespace {
std::function<Vector2(const std::string&)>& SizeQuery() {
    static std::function<Vector2(const std::string&)> query;
    return query;
}

constexpr float kPi = 3.14159265f;

Vector2 UvOf(Rect bounds, Vector2 p) {
    float u = bounds.width > 0 ? (p.x - bounds.x) / bounds.width : 0;
    float v = bounds.height > 0 ? 1 - (p.y - bounds.y) / bounds.height : 0;
    return {u, v};
}

// A convex outline in slices across it: each triangle joins points from both ends of the outline
// (the first, the last, the second, the one before the last, ...). A software rasteriser tests every
// pixel of a triangle's box, and a fan's triangles each reach to the centre, so that a large rounded
// card cost its area many times over; slices cost it about twice. The outlines start and end either
// side of their right-hand middle, so that slices run upright.
void AddConvex(VertexHelper& vh, const std::vector<Vector2>& outline, Color color, Rect uvBounds) {
    const int first = vh.VertexCount();
    for (Vector2 p : outline) vh.AddVert(p, color, UvOf(uvBounds, p));
    const int n = static_cast<int>(outline.size());
    if (n < 3) return;
    std::vector<std::array<int, 3>> slices;
    int low = 0, high = n - 1;  // the next point to take from each end
    int a = low++, b = high--;
    bool fromLow = true;
    while (low <= high) {
        const int c = fromLow ? low++ : high--;
        // In the outline's order, as the outline winds: every triangle is wound the same way.
        const int i = std::min({a, b, c}), k = std::max({a, b, c}), j = a + b + c - i - k;
        slices.push_back({first + i, first + j, first + k});
        a = b;
        b = c;
        fromLow = !fromLow;
    }
    // Every other slice first: SDL's software renderer draws two triangles in a row that make an upright
    // rectangle (the middle of a rounded card) as one rectangle, with seams along its sides where the
    // triangles beside it are rasterised.
    for (size_t start : {0, 1})
        for (size_t s = start; s < slices.size(); s += 2)
            vh.AddTriangle(slices[s][0], slices[s][1], slices[s][2]);
}

// Segments per quarter circle: enough that the steps stay under about a pixel at this radius.
int CornerSegments(float radius) {
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(std::max(radius, 0.f)) * 1.5f)), 4, 24);
}

// The outline counter-clockwise, each point once. Where the radius reaches half a side (a pill), the
// straight edge between two arcs has no length and the arcs meet in one point: it must not appear twice,
// or the slices get a flat triangle (a seam once the shape is see-through).
// segments: per quarter circle, 0 for as many as the radius needs.
std::vector<Vector2> RoundedOutline(Rect r, float radius, int segments = 0) {
    radius = std::clamp(radius, 0.f, std::min(r.width, r.height) / 2);
    if (radius <= 0.01f)
        return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    int seg = segments > 0 ? segments : CornerSegments(radius);
    // Corner centres counter-clockwise from the top-right; each arc sweeps a quarter turn.
    const Vector2 centres[4] = {{r.xMax() - radius, r.yMax() - radius},
                                {r.xMin() + radius, r.yMax() - radius},
                                {r.xMin() + radius, r.yMin() + radius},
                                {r.xMax() - radius, r.yMin() + radius}};
    // Exact ends of each arc: cos and sin of a float quarter turn are not exactly 0 and 1, and a point
    // a hair past its neighbour would fold a sliver of a slice backwards.
    const Vector2 axes[5] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    std::vector<Vector2> out;
    out.reserve(static_cast<size_t>(4 * (seg + 1)));
    // Points closer than this are one point (a thousandth of the radius, well under a pixel).
    const float same = radius * 1e-3f;
    auto add = [&](Vector2 p) {
        if (!out.empty() && Vector2::Distance(out.back(), p) <= same) return;
        out.push_back(p);
    };
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= seg; ++i) {
            Vector2 dir;
            if (i == 0)
                dir = axes[corner];
            else if (i == seg)
                dir = axes[corner + 1];
            else {
                float angle =
                    (static_cast<float>(corner) + static_cast<float>(i) / static_cast<float>(seg)) * kPi / 2;
                dir = {std::cos(angle), std::sin(angle)};
            }
            add(centres[corner] + dir * radius);
        }
    while (out.size() > 1 && Vector2::Distance(out.back(), out.front()) <= same) out.pop_back();
    return out;
}

int EllipseSegments(Rect r) {
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(std::max(r.width, r.height) / 2) * 6)), 24, 96);
}

// segments: 0 for as many as the size needs.
std::vector<Vector2> EllipseOutline(Rect r, int segments = 0) {
    float rx = r.width / 2, ry = r.height / 2;
    int seg = segments > 0 ? segments : EllipseSegments(r);
    std::vector<Vector2> out;
    out.reserve(static_cast<size_t>(seg));
    Vector2 c = r.Center();
    for (int i = 0; i < seg; ++i) {
        float angle = static_cast<float>(i) / static_cast<float>(seg) * 2 * kPi;
        out.push_back({c.x + std::cos(angle) * rx, c.y + std::sin(angle) * ry});
    }
    return out;
}

Rect Expand(Rect r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// The band between two outlines of as many points, the inner one inside the outer, point facing point.
void AddRing(VertexHelper& vh, const std::vector<Vector2>& outer, const std::vector<Vector2>& inner,
             Color color) {
    const int first = vh.VertexCount(), n = static_cast<int>(outer.size());
    for (Vector2 p : outer) vh.AddVert(p, color);
    for (Vector2 p : inner) vh.AddVert(p, color);
    // Each piece's two triangles in two runs: SDL's software renderer draws two triangles in a row that
    // make an upright rectangle (a piece along a straight side) as one rectangle, with seams beside it.
    for (int i = 0; i < n; ++i) vh.AddTriangle(first + i, first + (i + 1) % n, first + n + (i + 1) % n);
    for (int i = 0; i < n; ++i) vh.AddTriangle(first + i, first + n + (i + 1) % n, first + n + i);
}
}  // namespace

void Image::SetTextureSizeQuery(std::function<Vector2(const std::string&)> query) {
    SizeQuery() = std::move(query);
}

Vector2 Image::TextureSize(const std::string& path) {
    if (path.empty() || !SizeQuery()) return {};
    return SizeQuery()(path);
}

void Image::SetSprite(std::string path) {
    if (path == sprite) return;
    sprite = std::move(path);
    SetVerticesDirty();
    RequestRedraw();
}

void Image::SetShape(Shape s) {
    if (s == shape) return;
    shape = s;
    SetVerticesDirty();
    RequestRedraw();
}

void Image::SetCornerRadius(float r) {
    if (r == cornerRadius) return;
    cornerRadius = std::max(0.f, r);
    SetVerticesDirty();
    RequestRedraw();
}

void Image::SetSliceBorder(float border) {
    if (border == sliceBorder) return;
    sliceBorder = std::max(0.f, border);
    SetVerticesDirty();
    RequestRedraw();
}

void Image::SetPreserveAspect(bool value) {
    if (value == preserveAspect) return;
    preserveAspect = value;
    SetVerticesDirty();
    RequestRedraw();
}

void Image::SetCover(bool value) {
    if (value == cover) return;
    cover = value;
    SetVerticesDirty();
    RequestRedraw();
}

void Image::SetCoverAlignment(Vector2 alignment) {
    coverAlignment = alignment;
    SetVerticesDirty();
    RequestRedraw();
}

void Image::SetShadow(Vector2 offset, Color c, float softness) {
    shadowOffset = offset;
    shadowColor = c;
    shadowSoftness = std::max(0.f, softness);
    SetVerticesDirty();
    RequestRedraw();
}

void Image::PopulateMesh(VertexHelper& vh) {
    Engine::Rect r = Rect().GetRect();
    if (preserveAspect) {
        Vector2 tex = TextureSize(sprite);
        if (tex.x > 0 && tex.y > 0 && r.width > 0 && r.height > 0) {
            float scale = std::min(r.width / tex.x, r.height / tex.y);
            Vector2 size = tex * scale;
            r = {r.Center().x - size.x / 2, r.Center().y - size.y / 2, size.x, size.y};
        }
    }
    // Where the whole picture would lie: the rectangle itself, or for a cover one larger around it.
    Engine::Rect uvBounds = r;
    coverWaitsForSize = false;
    if (cover && !sprite.empty()) {
        Vector2 tex = TextureSize(sprite);
        if (tex.x > 0 && tex.y > 0 && r.width > 0 && r.height > 0) {
            float scale = std::max(r.width / tex.x, r.height / tex.y);
            Vector2 size = tex * scale;
            uvBounds = {r.x + (r.width - size.x) * coverAlignment.x,
                        r.y + (r.height - size.y) * coverAlignment.y, size.x, size.y};
        } else {
            coverWaitsForSize = true;
        }
    }
    switch (shape) {
        case Shape::Rectangle: {
            const Vector2 topLeft = UvOf(uvBounds, {r.xMin(), r.yMax()});
            const Vector2 bottomRight = UvOf(uvBounds, {r.xMax(), r.yMin()});
            vh.AddQuad(r, color,
                       {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y});
            break;
        }
        case Shape::Rounded:
            AddConvex(vh, RoundedOutline(r, cornerRadius), color, uvBounds);
            break;
        case Shape::Circle:
            AddConvex(vh, EllipseOutline(r), color, uvBounds);
            break;
        case Shape::Sliced: {
            float b = std::min({sliceBorder, r.width / 2, r.height / 2});
            Vector2 tex = TextureSize(sprite);
            float ub = tex.x > 0 ? std::min(0.5f, sliceBorder / tex.x) : 0.25f;
            float vb = tex.y > 0 ? std::min(0.5f, sliceBorder / tex.y) : 0.25f;
            const float xs[4] = {r.xMin(), r.xMin() + b, r.xMax() - b, r.xMax()};
            const float ys[4] = {r.yMin(), r.yMin() + b, r.yMax() - b, r.yMax()};
            const float us[4] = {0, ub, 1 - ub, 1};
            const float vs[4] = {1, 1 - vb, vb, 0};  // v grows downwards
            for (int iy = 0; iy < 3; ++iy)
                for (int ix = 0; ix < 3; ++ix) {
                    Engine::Rect cell{xs[ix], ys[iy], xs[ix + 1] - xs[ix], ys[iy + 1] - ys[iy]};
                    if (cell.width <= 0 || cell.height <= 0) continue;
                    vh.AddQuad(cell, color, {us[ix], vs[iy + 1], us[ix + 1] - us[ix], vs[iy] - vs[iy + 1]});
                }
            break;
        }
    }

    shadowMesh.Clear();
    if (shadowColor.a > 0) BuildShadow(r);
}

void Image::BuildShadow(Engine::Rect r) {
    // A soft shadow: a few translucent layers, each a little larger, that add up towards the middle.
    constexpr int kLayers = 4;
    const Engine::Rect base{r.x + shadowOffset.x, r.y + shadowOffset.y, r.width, r.height};
    const float layerAlpha = shadowColor.a / static_cast<float>(kLayers);
    std::vector<Engine::Rect> sizes;  // the layers, the smallest first
    for (int i = 0; i < kLayers; ++i) {
        const float grow =
            shadowSoftness * static_cast<float>(i + 1) / static_cast<float>(kLayers) - shadowSoftness / 2;
        const Engine::Rect s = Expand(base, grow);
        if (s.width > 0 && s.height > 0) sizes.push_back(s);
    }
    if (sizes.empty()) return;
    const float largestRadius =
        shape == Shape::Rounded ? cornerRadius + shadowSoftness / 2 : shadowSoftness / 2;
    const int segments =
        shape == Shape::Circle ? EllipseSegments(sizes.back()) : CornerSegments(largestRadius);
    std::vector<std::vector<Vector2>> outlines;
    for (const Engine::Rect& s : sizes) {
        const float grow = (s.width - base.width) / 2;
        outlines.push_back(
            shape == Shape::Circle
                ? EllipseOutline(s, segments)
                : RoundedOutline(s, (shape == Shape::Rounded ? cornerRadius : 0) + std::max(grow, 0.f),
                                 segments));
    }
    const bool alike = std::all_of(outlines.begin(), outlines.end(),
                                   [&](const auto& o) { return o.size() == outlines.front().size(); });
    if (!alike) {
        // Outlines that do not pair up point by point (a square corner that rounds as it grows): the
        // layers one over another, the largest first.
        for (size_t i = outlines.size(); i-- > 0;)
            AddConvex(shadowMesh, outlines[i], shadowColor.WithAlpha(layerAlpha), sizes[i]);
        return;
    }
    // The same layers as bands that do not overlap, each as opaque as the layers over it add up to:
    // the software rasteriser then blends each pixel once rather than once per layer.
    const size_t count = outlines.size();
    auto covered = [&](size_t layers) {
        return shadowColor.WithAlpha(1 - std::pow(1 - layerAlpha, static_cast<float>(layers)));
    };
    AddConvex(shadowMesh, outlines[0], covered(count), sizes[0]);
    for (size_t k = 1; k < count; ++k) AddRing(shadowMesh, outlines[k], outlines[k - 1], covered(count - k));
}

void Image::Draw(IRenderer& renderer, float alpha) {
    // A picture decoded since the mesh was built: crop it now that its size is known.
    if (coverWaitsForSize && TextureSize(sprite).x > 0) SetVerticesDirty();
    const VertexHelper& shapeMesh = Mesh();  // builds the shadow too
    // The shadow fades with the shape's own alpha as well as the groups above: a fading pill must not
    // leave its shadow behind. Applied here rather than baked into the shadow's vertices, so that a fade
    // recolouring the built mesh in place reaches the shadow too.
    if (!shadowMesh.Vertices().empty()) DrawMesh(renderer, shadowMesh, {}, alpha * color.a);
    DrawMesh(renderer, shapeMesh, sprite, alpha);
}

bool Image::HitTest(Vector2 p) const {
    Engine::Rect r = Rect().GetRect();
    if (!r.Contains(p)) return false;
    if (shape == Shape::Circle) {
        Vector2 c = r.Center();
        float rx = r.width / 2, ry = r.height / 2;
        if (rx <= 0 || ry <= 0) return false;
        float dx = (p.x - c.x) / rx, dy = (p.y - c.y) / ry;
        return dx * dx + dy * dy <= 1.0001f;
    }
    if (shape == Shape::Rounded) {
        float radius = std::clamp(cornerRadius, 0.f, std::min(r.width, r.height) / 2);
        float cx = std::clamp(p.x, r.xMin() + radius, r.xMax() - radius);
        float cy = std::clamp(p.y, r.yMin() + radius, r.yMax() - radius);
        return Vector2::Distance(p, {cx, cy}) <= radius + 1e-3f;
    }
    return true;
}

}  // namespace Engine
