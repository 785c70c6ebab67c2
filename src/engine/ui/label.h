#pragma once

#include <optional>
#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/canvas.h"

namespace bv {

/// A text in its object's rectangle. It breaks between words, and shrinks to fit.
class TextGraphic : public Graphic {
public:
    std::string text;
    TextStyle style;

    TextLayout Layout() const { return LayOutText(Block()); }
    void Paint(Painter& painter, const CanvasState& state) const override;

protected:
    explicit TextGraphic(bool rich) : _rich(rich) {}

private:
    /// What was last drawn, which saves looking it up in every frame.
    struct Drawn {
        TextBlock block;
        Color color;
        float pixelsPerUnit = 0;
        TextPicture picture;
    };

    void OnDisable() override { _drawn = {}; }
    TextBlock Block() const { return {text, style, glm::round(RectOf(Owner()).Size()), _rich}; }

    bool _rich;
    mutable Drawn _drawn;
};

/// Shows its text as it stands.
class Label final : public TextGraphic {
public:
    Label() : TextGraphic(false) {}
};

/// Reads the colour and link tags in its text.
class RichLabel final : public TextGraphic {
public:
    RichLabel() : TextGraphic(true) {}

    /// The id of the link at a point of the canvas, if there is one.
    std::optional<std::string> LinkAt(const Vec2& canvasPoint) const;
};

}  // namespace bv
