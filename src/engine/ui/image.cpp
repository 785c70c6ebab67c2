/*
 * Paint() leaves early when nothing would show, limits the brush to the filled part, and then
 * takes one of three ways: a rasterised picture, a plain quad, or a rounded shape. The shape is
 * built from nested contours, each a little further in than the one before, with bands of quads
 * between neighbours and strips across the middle. Blur, outline and gradient all come from the
 * colours at the contours' points.
 */
#include "engine/ui/image.h"

#include "engine/ui/brush.h"

namespace bv {
namespace {

using Contour = std::vector<Painter::Point>;

// Each region is the overlap of its half-planes, and the regions add up. None at all means no
// limit.
std::vector<Brush::Region> Uncovered(Image::Fill fill, float amount, const Rect& area) {
    if (fill == Image::Fill::Whole || amount >= 1) return {};
    const Vec2 edge = Lerp(area.min, area.max, amount);
    if (fill == Image::Fill::Rightward) return {{{{-1, 0}, edge.x}}};
    if (fill == Image::Fill::Upward) return {{{{0, -1}, edge.y}}};

    const auto through = [&](const Vec2& normal) {
        return Brush::HalfPlane{normal, -glm::dot(normal, area.Centre())};
    };
    // The hand turns clockwise from the top, and this keeps the half turn behind it. At 0.25 that
    // is the upper half, which together with the right half leaves the top right quarter.
    const Brush::HalfPlane right = through({1, 0}), behindHand = through({-Cos(amount * 360), Sin(amount * 360)});
    if (amount <= 0.5f) return {{right, behindHand}};
    // Past half a turn the wedge is no longer convex, so it takes two regions. At 0.75 they are
    // the right half and the bottom left quarter.
    return {{right}, {through({-1, 0}), behindHand}};
}

/// The edge of a rounded rectangle, drawn in by the inset. Any two have the same number of points.
Contour Edge(const Rect& area, float radius, int steps, float inset, const Color& top, const Color& bottom) {
    // A negative inset grows the shape. One that is too large collapses it to its centre instead
    // of turning it inside out.
    const Vec2 half = glm::max(area.Size() / 2.f - inset, 0.f);
    const float bend = std::clamp(radius - inset, 0.f, std::min(half.x, half.y));
    Contour contour;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 side(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
        for (int step = 0; step <= steps; ++step) {
            const float angle = (corner + static_cast<float>(step) / steps) * 90;
            const Vec2 point = area.Centre() + side * (half - bend) + Vec2(Cos(angle), Sin(angle)) * bend;
            contour.push_back({point, {}, Lerp(bottom, top, InverseLerp(area.min.y, area.max.y, point.y))});
        }
    }
    return contour;
}

void Band(Brush& brush, const Contour& outer, const Contour& inner) {
    // Starting with the last point closes the ring. Points are paired by index, so both contours
    // need the same number of steps.
    for (std::size_t i = 0, last = outer.size() - 1; i < outer.size(); last = i++) {
        const Painter::Point quad[]{outer[last], outer[i], inner[i], inner[last]};
        brush.Polygon(quad);
    }
}

/// In strips from side to side: a fan would be made of long slivers, which are slow without a GPU.
void Inside(Brush& brush, const Contour& contour) {
    // The contour runs anticlockwise from the right, so its top lies between the first two
    // quarters. With 12 points the first strip joins 3 and 2 to 4 and 1. The right side counts
    // down past 0, hence the added count and the remainder.
    const std::size_t count = contour.size(), quarter = count / 4;
    for (std::size_t i = 0; i + 1 < count / 2; ++i) {
        const std::size_t left = quarter + i, right = count + quarter - 1 - i;
        const Painter::Point quad[]{contour[left], contour[right % count], contour[(right - 1) % count],
                                    contour[left + 1]};
        brush.Polygon(quad);
    }
}

}  // namespace

void Image::Paint(Painter& painter, const CanvasState& state) const {
    const Rect area = RectOf(Owner()).Area();
    Brush brush(painter, state, Owner());
    if (color.a <= 0 || (fill != Fill::Whole && fillAmount <= 0) || !brush.Sees(area.Grown(softness))) return;
    brush.regions = Uncovered(fill, fillAmount, area);
    if (!sprite.empty()) return PaintSprite(brush, area, state.canvas->ScaleFactor());

    const bool sharp = radius <= 0 && outline <= 0 && softness <= 0;
    // Both ends of the gradient must still be opaque after the tint.
    const bool solid = sharp && std::min(color.a, Bottom().a) * state.tint.a >= 1;
    if (solid && brush.Fills(area)) painter.Cover();
    if (!sharp) return PaintShape(brush, area);
    const Painter::Point corners[]{{area.min, {}, Bottom()},
                                   {{area.max.x, area.min.y}, {}, Bottom()},
                                   {area.max, {}, color},
                                   {{area.min.x, area.max.y}, {}, color}};
    brush.Polygon(corners, nullptr, solid);
}

void Image::PaintSprite(Brush& brush, const Rect& area, float pixelsPerUnit) const {
    constexpr float kLargest = 640;  // pixels; what is larger is a soft glow, and can be stretched
    const std::string name = "icons/" + sprite;
    const float aspect = SvgAspect(name);
    // The largest size of that aspect that fits: an aspect of 2 in 100 by 80 gives 100 by 50.
    const Vec2 size = Vec2(aspect, 1) * std::min(area.Size().x / aspect, area.Size().y);
    const Vec2 pixels = size * std::min(pixelsPerUnit, kLargest / std::max(size.x, size.y));
    brush.Picture(RasteriseSvg(name, glm::max(glm::round(pixels), 1.f)),
                  {area.Centre() - size / 2.f, area.Centre() + size / 2.f}, color, Bottom());
}

void Image::PaintShape(Brush& brush, const Rect& area) const {
    // The fade is at least a pixel wide, half of it on each side of the true edge, which smooths
    // even a crisp shape.
    const float blur = std::max(softness, brush.Pixel()) / 2;
    const float bend = std::min({radius, area.Size().x / 2, area.Size().y / 2});
    // Larger corners need more steps, but only by the square root: a radius of 25 with pixels of
    // 0.5 and no softness gives 7.
    const int steps = std::clamp(static_cast<int>(std::sqrt((bend + blur) / brush.Pixel()) * 1.1f), 2, 14);
    const auto edge = [&](float inset, const Color& top, const Color& bottom) {
        return Edge(area, bend, steps, inset, top, bottom);
    };

    Contour last = edge(-blur, color.WithAlpha(0), Bottom().WithAlpha(0));
    const auto bandTo = [&](Contour next) { Band(brush, std::exchange(last, next), next); };
    // With an outline of 6 and a blur of 0.5, the line fades in from -0.5 to 0.5, stays full up to
    // 5.5 and turns into the fill by 6.5. A hollow one fades to nothing there instead.
    if (outline > 0) {
        const Color line = outlineColor * kWhite.WithAlpha(color.a);
        last = edge(-blur, line.WithAlpha(0), line.WithAlpha(0));
        bandTo(edge(blur, line, line));
        // A line thinner than its blur would otherwise put this contour outside the previous one.
        bandTo(edge(std::max(outline - blur, blur), line, line));
        if (hollow) return bandTo(edge(outline + blur, line.WithAlpha(0), line.WithAlpha(0)));
    }
    bandTo(edge(outline + blur, color, Bottom()));
    Inside(brush, last);
}

}  // namespace bv
