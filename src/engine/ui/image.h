#pragma once

#include <optional>
#include <string>

#include "engine/ui/canvas.h"

namespace bv {

class Brush;

/// A rounded rectangle, or a picture.
class Image final : public Graphic {
public:
    /// How `fillAmount` uncovers it. A radial fill begins at the top and goes clockwise.
    enum class Fill { Whole, Rightward, Upward, Radial };

    /// The name of a file in assets/icons, without ".svg". It keeps its proportions, and `color` multiplies it.
    std::string sprite;
    std::optional<Color> bottomColor;  // makes a gradient; it takes the alpha of `color` as well
    float radius = 0;                  // of the corners; anything large gives round ends
    float outline = 0;                 // its width, inward
    Color outlineColor = kBlack;
    bool hollow = false;  // the outline alone, which makes a ring
    float softness = 0;   // the width of a blurred edge, for a shadow
    Fill fill = Fill::Whole;
    float fillAmount = 1;

    void Paint(Painter& painter, const CanvasState& state) const override;

private:
    void PaintSprite(Brush& brush, const Rect& area, float pixelsPerUnit) const;
    void PaintShape(Brush& brush, const Rect& area) const;
    Color Bottom() const { return bottomColor ? *bottomColor * kWhite.WithAlpha(color.a) : color; }
};

}  // namespace bv
