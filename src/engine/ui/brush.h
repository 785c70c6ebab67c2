#pragma once

#include <span>
#include <vector>

#include "engine/render/painter.h"
#include "engine/ui/canvas.h"

namespace bv {

/// Carries a graphic's polygons from its object's space to the painter. Private to the ui folder.
class Brush {
public:
    /// The points p with dot(normal, p) + offset >= 0.
    struct HalfPlane {
        Vec2 normal;
        float offset;
    };
    using Region = std::vector<HalfPlane>;

    /// If there are any, only what lies within one of them is drawn.
    std::vector<Region> regions;

    Brush(Painter& painter, const CanvasState& state, const Object& object);

    bool Sees(const Rect& area) const;
    /// Whether that area hides the whole screen.
    bool Fills(const Rect& area) const;
    /// The length of a pixel in the object's space.
    float Pixel() const { return 1 / std::max(glm::length(Vec2(_toPixels[0])), 1e-4f); }

    /// Convex, with straight alpha.
    void Polygon(std::span<const Painter::Point> points, const BitmapRef& texture = nullptr, bool opaque = false);
    /// Where it is seen at its own size, it is moved to whole pixels to stay sharp.
    void Picture(const BitmapRef& bitmap, Rect area, const Color& top, const Color& bottom);

private:
    Rect InPixels(const Rect& area) const;

    Painter& _painter;
    Mat4 _toPixels;
    Rect _clip;
    Color _tint;
    std::vector<Painter::Point> _points;
};

}  // namespace bv
