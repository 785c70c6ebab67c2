/*
 * Draws a text centred in its rectangle from a cached picture, and finds the link under a point by
 * laying the same block out again.
 */
#include "engine/ui/label.h"

#include "engine/ui/brush.h"

namespace bv {

void TextGraphic::Paint(Painter& painter, const CanvasState& state) const {
    const Rect area = RectOf(Owner()).Area();
    Brush brush(painter, state, Owner());
    if (text.empty() || color.a <= 0 || !brush.Sees(area)) return;

    const TextBlock block = Block();
    const float pixelsPerUnit = state.canvas->ScaleFactor();
    // Alpha is left out of the comparison and applied when drawing, so a fade reuses the picture
    // instead of rasterising it anew.
    if (block != _drawn.block || color.WithAlpha(1) != _drawn.color || pixelsPerUnit != _drawn.pixelsPerUnit) {
        _drawn = {block, color.WithAlpha(1), pixelsPerUnit, RasteriseText(block, color, pixelsPerUnit)};
    }
    const Rect& ink = _drawn.picture.area;
    const Color fade = kWhite.WithAlpha(color.a);
    brush.Picture(_drawn.picture.bitmap, {ink.min + area.Centre(), ink.max + area.Centre()}, fade, fade);
}

std::optional<std::string> RichLabel::LinkAt(const Vec2& canvasPoint) const {
    constexpr float kFingerSlack = 16;
    // Link areas are measured from the text's centre, as the ink is in Paint.
    const Vec2 point = Vec2(Owner().ToLocal({canvasPoint, 0})) - RectOf(Owner()).Area().Centre();
    for (const TextLayout::Link& link : Layout().links) {
        if (link.area.Grown(kFingerSlack).Contains(point)) return link.id;
    }
    return std::nullopt;
}

}  // namespace bv
