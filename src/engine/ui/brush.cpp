/*
 * Turns a graphic's polygons from object space into clipped, tinted pixels for the painter.
 * Polygon does the work: it cuts to the regions, transforms, applies the tint and passes the
 * result on. Picture builds a textured quad on top of it. Sees and Fills compare an area's pixel
 * bounds with the clip and the screen.
 */
#include "engine/ui/brush.h"

#include "engine/core/locator.h"
#include "engine/render/screen.h"

namespace bv {
namespace {

using Point = Painter::Point;

// Clips a convex polygon against one plane by walking its edges: corners inside are kept, and a
// new point is added where an edge crosses.
std::vector<Point> Cut(const std::vector<Point>& polygon, const Brush::HalfPlane& plane) {
    std::vector<Point> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float from = glm::dot(plane.normal, a.position) + plane.offset;
        const float to = glm::dot(plane.normal, b.position) + plane.offset;
        if (from >= 0) kept.push_back(a);
        if ((from >= 0) == (to >= 0)) continue;
        // The signs differ here, so the divisor is not zero. Distances of 3 and -1 give 3 / 4, a
        // crossing three quarters of the way to b.
        const float share = from / (from - to);
        kept.push_back(
            {Lerp(a.position, b.position, share), Lerp(a.uv, b.uv, share), Lerp(a.color, b.color, share)});
    }
    return kept;
}

}  // namespace

Brush::Brush(Painter& painter, const CanvasState& state, const Object& object)
    : _painter(painter),
      _toPixels(Compose({state.canvas->ToPixels({}), 0}, {}, Vec3(state.canvas->ScaleFactor())) * state.shift *
                object.WorldMatrix()),
      _clip{state.canvas->ToPixels(state.clip.min), state.canvas->ToPixels(state.clip.max)},
      _tint(state.tint) {}

Rect Brush::InPixels(const Rect& area) const {
    const Bounds bounds = Bounds::Between({area.min, 0}, {area.max, 0}).Transformed(_toPixels);
    return {bounds.Min(), bounds.Max()};
}

bool Brush::Sees(const Rect& area) const {
    return !area.Empty() && !InPixels(area).Intersection(_clip).Empty();
}

bool Brush::Fills(const Rect& area) const {
    // Half a pixel of slack, so that rounding at the edges does not make a full-screen area count
    // as too small.
    const Rect seen = InPixels(area).Intersection(_clip).Grown(0.5f);
    return _toPixels[0].y == 0 && regions.empty() && seen.Contains({}) && seen.Contains(Use<Screen>().Size());
}

void Brush::Polygon(std::span<const Point> points, const BitmapRef& texture, bool opaque) {
    // Runs once even without regions, and then draws the polygon uncut. The planes are in object
    // space, so cutting comes before the transform.
    for (std::size_t region = 0; region < std::max<std::size_t>(regions.size(), 1); ++region) {
        _points.assign(points.begin(), points.end());
        if (!regions.empty()) {
            for (const HalfPlane& plane : regions[region]) _points = Cut(_points, plane);
        }
        for (Point& point : _points) {
            point.position = TransformPoint(_toPixels, {point.position, 0});
            const Color color = point.color * _tint;
            // Converts straight alpha to premultiplied: a red of 0.8 at alpha 0.5 becomes 0.4,
            // with alpha 0.5.
            point.color = color.WithAlpha(1) * Clamp01(color.a);
        }
        _painter.Add(_points, _clip, texture, opaque);
    }
}

void Brush::Picture(const BitmapRef& bitmap, Rect area, const Color& top, const Color& bottom) {
    const Rect pixels = InPixels(area);
    const Vec2 size(bitmap->width, bitmap->height);
    // Snaps only an upright, unmirrored picture whose size in pixels is within 1.5 of the
    // bitmap's. A left edge at 10.3 moves to 10, and the area then takes exactly the bitmap's
    // size.
    if (_toPixels[0].y == 0 && _toPixels[0].x > 0 && _toPixels[1].y > 0 && Distance(pixels.Size(), size) < 1.5f) {
        area.min += (glm::round(pixels.min) - pixels.min) * Pixel();
        area.max = area.min + size * Pixel();
    }
    // The area's minimum is its bottom edge, while v runs downwards, so the bottom corners get v =
    // 1.
    const Point corners[]{{area.min, {0, 1}, bottom},
                          {{area.max.x, area.min.y}, {1, 1}, bottom},
                          {area.max, {1, 0}, top},
                          {{area.min.x, area.max.y}, {0, 0}, top}};
    Polygon(corners, bitmap);
}

}  // namespace bv
