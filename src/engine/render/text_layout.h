#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/bitmap.h"

namespace bv {

enum class Align { Start, Middle, End };

struct TextStyle {
    static constexpr const char* kBuiltInFont = "Arial.ttf";

    float size = 40;
    float outline = 0;  // its width; an outlined text also gets a little depth below
    Color outlineColor = kBlack;
    Align horizontal = Align::Middle, vertical = Align::Middle;  // the start is left, and top
    std::string font = "Manrope ExtraBold";

    bool operator==(const TextStyle&) const = default;
};

/// A text to be set in a box, shrinking as far as half its size if it has to.
struct TextBlock {
    std::string text;
    TextStyle style;
    Vec2 box;
    /// Reads `<#RRGGBB>`, `<color=#RRGGBB>`, `<link="id">`, `<u>`, `<b>` and their closing tags.
    bool rich = false;

    bool operator==(const TextBlock&) const = default;
};

/// How a block comes out. Places are from the middle of its box, with y up.
struct TextLayout {
    struct Link {
        std::string id;
        Rect area;
    };

    float fontSize = 0;
    Rect area;
    bool fits = true;
    int missingGlyphs = 0;
    std::vector<Link> links;  // one for each line that a link is on
};

struct TextPicture {
    BitmapRef bitmap;
    Rect area;
};

// Both are cached, also across scene loads.
TextLayout LayOutText(const TextBlock& block);
TextPicture RasteriseText(const TextBlock& block, const Color& color, float pixelsPerUnit);

/// A tag such as "ja" or "zh-TW". It decides between glyph forms, and where lines may break.
void SetTextLanguage(const std::string& tag);
/// Begins to load the fonts in the background.
void WarmUpText();

}  // namespace bv
