/*
 * Lays out and draws text with Pango and Cairo. LayOutText and RasteriseText look in their caches
 * and, on a miss, build a Setting, whose constructor works in a fixed order: it takes out tags,
 * makes the text valid, joins Japanese phrases, applies the style, shrinks the size until the text
 * fits and balances the lines. Describe and Draw then read the finished layout. The caches, the
 * language and the Pango context are shared without locks, so calls must not overlap.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include "engine/render/cairo_canvas.h"

namespace bv {
namespace {

constexpr float kLineHeight = 1.2f, kCapHeight = 0.72f;  // of the font size
constexpr float kSmallestShare = 0.5f, kShrinkStep = 0.94f;
constexpr float kDepthShare = 0.7f;    // of the outline's width
constexpr int kMostBalancedLines = 4;  // a longer text is a paragraph, and keeps its full measure

std::string gLanguage = "en";

/// Keeps what was asked for lately: when it is full, what has not been used since it was last full goes.
template <class Value, std::size_t kLimit>
class Cache {
public:
    template <class Make>
    const Value& Get(const std::string& key, Make make) {
        if (const auto found = _young.find(key); found != _young.end()) return found->second;
        // Taken out before the exchange below, which would destroy it along with the rest of the
        // old map. A value moves when it is found here, so a returned reference holds only until
        // the next call.
        auto old = _old.extract(key);
        // Together the maps hold up to twice the limit.
        if (_young.size() >= kLimit) _old = std::exchange(_young, {});
        return _young.emplace(key, old ? std::move(old.mapped()) : make()).first->second;
    }

private:
    std::unordered_map<std::string, Value> _young, _old;
};

// Half open: the byte at the end is outside. An end of INT32_MAX marks a tag that was never
// closed.
struct Span {
    std::string tag;
    int from, to;  // bytes of the plain text
};

/// Takes the tags out of the text.
std::vector<Span> ParseTags(std::string& text) {
    std::vector<Span> open, closed;
    // Erasing a tag leaves the index at a place in the plain text, so spans need no correction: an
    // x followed by a bold y gives the text xy and a span from 1 to 2. A bracket that is never
    // closed stays in the text and ends the search.
    for (std::size_t at = 0; (at = text.find('<', at)) != std::string::npos;) {
        const std::size_t end = text.find('>', at);
        if (end == std::string::npos) break;
        const std::string tag = text.substr(at + 1, end - at - 1);
        text.erase(at, end - at + 1);
        if (!tag.starts_with('/')) {
            open.push_back({tag, static_cast<int>(at), INT32_MAX});
        } else if (!open.empty()) {
            // A closing tag ends the innermost open one, whatever its name; with none open it just
            // vanishes.
            closed.push_back({open.back().tag, open.back().from, static_cast<int>(at)});
            open.pop_back();
        }
    }
    closed.insert(closed.end(), open.begin(), open.end());
    return closed;
}

bool Within(gunichar c, gunichar from, gunichar to) {
    return c >= from && c <= to;
}

bool IsHiragana(gunichar c) {
    return Within(c, 0x3041, 0x309f);
}

bool IsJapanese(gunichar c) {
    return IsHiragana(c) || Within(c, 0x30a0, 0x30ff) || Within(c, 0x31f0, 0x31ff) || Within(c, 0x3000, 0x303f) ||
           Within(c, 0x3400, 0x4dbf) || Within(c, 0x4e00, 0x9fff) || Within(c, 0xf900, 0xfaff) ||
           Within(c, 0xff00, 0xffef);
}

bool OpensAPhrase(gunichar c) {
    return std::u32string_view(U"「『（【〈《〔([").find(c) != std::u32string_view::npos;
}

bool ClosesAPhrase(gunichar c) {
    return std::u32string_view(U"、。，．！？」』）】〉》〕…!?,.)]").find(c) != std::u32string_view::npos;
}

/// Japanese has no spaces, and the usual rules would break a line inside any word. Lines should break between
/// phrases: after a run of kana that ends a phrase (a particle, an ending), or at punctuation.
bool MayBreakBetween(gunichar before, gunichar after) {
    // True only means that no joiner goes in; Pango still decides whether to break there. So two
    // Latin letters may answer true and yet stay together.
    if (g_unichar_isspace(before) || g_unichar_isspace(after)) return true;
    if (!IsJapanese(before) && !IsJapanese(after)) return true;
    // A full stop followed by a closing bracket stays with it; the break comes after both.
    if (ClosesAPhrase(before) || OpensAPhrase(after)) return !ClosesAPhrase(after);
    const bool honorific = before == U'お' || before == U'ご';  // which belongs to the word after it
    // The long vowel mark is not in the hiragana range, so it has to be named, or a line could
    // begin with it. In 私は猫 the only break allowed is after は.
    return IsHiragana(before) && !honorific && !IsHiragana(after) && !ClosesAPhrase(after) && after != U'ー';
}

/// Puts a word joiner wherever a line may not break, and moves the spans to match.
std::string JoinPhrases(const std::string& text, std::vector<Span>& spans) {
    constexpr std::string_view kWordJoiner = "\u2060";
    std::string joined;
    std::vector<int> joints;  // bytes of the text, before which a joiner went
    // Starting from a space keeps a joiner from going in front of the first character.
    gunichar before = ' ';
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
        const gunichar c = g_utf8_get_char(at);
        if (!MayBreakBetween(before, c)) {
            joined += kWordJoiner;
            joints.push_back(static_cast<int>(at - text.c_str()));
        }
        joined.append(at, static_cast<std::size_t>(g_utf8_next_char(at) - at));
        before = c;
    }
    const auto moved = [&](int index) {
        // An open end has to stay as it is; adding to it would overflow.
        if (index == INT32_MAX) return index;
        // Counts the joiners strictly before the index, three bytes each: with joints at 3 and 9,
        // index 9 moves to 12. A joiner at the index itself falls inside a span that starts there
        // and outside one that ends there.
        const auto earlier = std::lower_bound(joints.begin(), joints.end(), index) - joints.begin();
        return index + static_cast<int>(earlier * kWordJoiner.size());
    };
    for (Span& span : spans) span = {span.tag, moved(span.from), moved(span.to)};
    return joined;
}

PangoAttribute* AttributeFor(const std::string& tag) {
    if (tag == "u") return pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
    if (tag == "b") return pango_attr_weight_new(PANGO_WEIGHT_ULTRABOLD);
    PangoColor color;
    // Takes the hash and six digits from anywhere in the tag, whatever its name. Tags that style
    // nothing, such as links, give null, which ApplyStyle skips.
    const std::size_t hash = tag.find('#');
    if (hash == std::string::npos || !pango_color_parse(&color, tag.substr(hash, 7).c_str())) return nullptr;
    return pango_attr_foreground_new(color.red, color.green, color.blue);
}

PangoContext* Context() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        // Unhinted, so that a layout holds at every scale.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, false);
        return made;
    }();
    // Set at each call, because the context outlives a change of language.
    pango_context_set_language(context, pango_language_from_string(gLanguage.c_str()));
    return context;
}

/// A block, shaped. Every text is shaped at one font size and then scaled, because each further size would cost a
/// search through the system's fonts.
class Setting {
public:
    explicit Setting(const TextBlock& block) : _block(block), _pango(pango_layout_new(Context()), g_object_unref) {
        std::string text = block.text;
        if (block.rich) _spans = ParseTags(text);
        // Pango and the walk over characters in JoinPhrases both need valid UTF-8.
        const std::shared_ptr<char> valid(g_utf8_make_valid(text.c_str(), -1), g_free);
        text = valid.get();
        if (gLanguage == "ja") text = JoinPhrases(text, _spans);
        pango_layout_set_text(_pango.get(), text.c_str(), -1);
        ApplyStyle();
        // Goes down in steps of six percent and stops before half the asked size: at most eleven
        // steps, from 40 to about 20.25.
        for (_size = block.style.size; !Fit() && _size * kShrinkStep >= block.style.size * kSmallestShare;) {
            _size *= kShrinkStep;
        }
        // The loop's end does not tell whether the text fitted or the size ran out, so this asks
        // once more.
        _fits = Fit();
        if (_fits) Balance();
    }

    TextLayout Describe() {
        // The area starts inside out, so that the first line sets it.
        TextLayout layout{
            _size, {Vec2(INFINITY), Vec2(-INFINITY)}, _fits, pango_layout_get_unknown_glyphs_count(_pango.get())};
        for (int i = 0; i < LineCount(); ++i) {
            const Vec2 origin = OriginOf(i);
            // A line's box reaches 0.24 of the size below the baseline and 0.96 above it, 1.2 in
            // all.
            const Rect area{origin - Vec2(0, (kLineHeight - kCapHeight) / 2 * _size),
                            origin + Vec2(WidthOf(i), (kLineHeight + kCapHeight) / 2 * _size)};
            layout.area = {glm::min(layout.area.min, area.min), glm::max(layout.area.max, area.max)};
            for (const Span& span : _spans) AddLink(layout, span, i, area);
        }
        return layout;
    }

    TextPicture Draw(const Color& color, float pixelsPerUnit) {
        const TextStyle& style = _block.style;
        const float outline = style.outline * _size / style.size;
        // Room for the outline, its dropped copy and glyphs that lean out of their boxes: an
        // outline of 2 at size 20 adds 3.4 and 3.
        const Rect wanted = Describe().area.Grown(outline * (1 + kDepthShare) + _size * 0.15f);
        // Whole pixels, so that the area handed back matches the edges of the bitmap and the
        // picture is not resampled off its grid.
        const Rect pixels{glm::floor(wanted.min * pixelsPerUnit), glm::ceil(wanted.max * pixelsPerUnit)};
        const glm::ivec2 size = glm::clamp(glm::ivec2(pixels.Size()), 1, 4096);
        Bitmap bitmap(size.x, size.y);
        const auto canvas = CairoOn(bitmap);
        cairo_t* cairo = canvas.get();
        // Cairo's y runs down and the block's runs up, so the top edge becomes row zero and Trace
        // negates each baseline.
        cairo_translate(cairo, -pixels.min.x, pixels.max.y);
        cairo_scale(cairo, pixelsPerUnit, pixelsPerUnit);
        if (outline > 0) {
            const Color& edge = style.outlineColor;
            cairo_set_source_rgba(cairo, edge.r, edge.g, edge.b, edge.a);
            cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
            // A stroke straddles its path, and the fill drawn later covers the inner half, so
            // twice the width leaves the outline as wide as asked.
            cairo_set_line_width(cairo, outline * 2);
            // Both copies go into one path and one stroke, so a translucent outline is not darker
            // where they overlap.
            for (const float drop : {0.f, outline * kDepthShare}) Trace(cairo, drop, pango_cairo_layout_line_path);
            cairo_stroke(cairo);
        }
        cairo_set_source_rgb(cairo, color.r, color.g, color.b);
        // A path carries no colours, so rich text goes through the call that applies the
        // attributes of its spans.
        if (_block.rich) {
            Trace(cairo, 0, pango_cairo_show_layout_line);
        } else {
            Trace(cairo, 0, pango_cairo_layout_line_path);
            cairo_fill(cairo);
        }
        return {std::make_shared<const Bitmap>(std::move(bitmap)),
                {pixels.min / pixelsPerUnit, pixels.max / pixelsPerUnit}};
    }

private:
    static constexpr float kShapedSize = 64;

    void ApplyStyle() {
        const std::string& font = _block.style.font;
        // The asked font comes first and the others fill in for glyphs it lacks. The language
        // picks the CJK variant, because regions draw the same characters differently.
        PangoFontDescription* description = pango_font_description_from_string(
            font == TextStyle::kBuiltInFont ? "Liberation Sans Bold" : font.c_str());
        // Without help the system prefers fonts for Thai and Chinese that have no bold.
        const std::string families =
            fmt::format("{},Noto Sans Thai,Noto Sans CJK {}", pango_font_description_get_family(description),
                        gLanguage == "ja"      ? "JP"
                        : gLanguage == "ko"    ? "KR"
                        : gLanguage == "zh-TW" ? "TC"
                                               : "SC");
        pango_font_description_set_family(description, families.c_str());
        // An absolute size is in device units, not points, so no screen density enters the layout.
        pango_font_description_set_absolute_size(description, kShapedSize * PANGO_SCALE);
        pango_layout_set_font_description(_pango.get(), description);
        pango_font_description_free(description);

        PangoAttrList* attributes = pango_attr_list_new();
        for (const Span& span : _spans) {
            if (PangoAttribute* attribute = AttributeFor(span.tag)) {
                attribute->start_index = span.from;
                attribute->end_index = span.to;
                // The list takes ownership of the attribute. The layout holds its own reference to
                // the list, so ours is released below.
                pango_attr_list_insert(attributes, attribute);
            }
        }
        WidenSpaces(attributes);
        pango_layout_set_attributes(_pango.get(), attributes);
        pango_attr_list_unref(attributes);
    }

    /// Gives back to each space what the outlines on either side take from it, or words would run together.
    void WidenSpaces(PangoAttrList* attributes) const {
        // In shaped units, so it scales with the text: an outline of 2 at size 32 adds 6 to each
        // space.
        const int extra =
            static_cast<int>(1.5f * _block.style.outline / _block.style.size * kShapedSize * PANGO_SCALE);
        // Read back from the layout, since attribute offsets must count the joiners too. The text
        // must therefore be set before the style.
        const std::string_view text = pango_layout_get_text(_pango.get());
        for (std::size_t at = 0; extra > 0 && (at = text.find(' ', at)) != text.npos; ++at) {
            PangoAttribute* attribute = pango_attr_letter_spacing_new(extra);
            attribute->start_index = static_cast<guint>(at);
            attribute->end_index = static_cast<guint>(at + 1);
            pango_attr_list_insert(attributes, attribute);
        }
    }

    /// Breaks the lines for the present size. One line may be as tall as the whole box.
    bool Fit() {
        // Two lines need 2.2 times the size: 44 at size 20. With less room the width is -1, which
        // turns wrapping off and leaves only the text's own line breaks.
        const bool roomForTwo = _block.box.y >= _size * (1 + kLineHeight);
        pango_layout_set_width(_pango.get(), roomForTwo ? static_cast<int>(_block.box.x / Unit()) : -1);
        for (int i = 0; i < LineCount(); ++i) {
            if (WidthOf(i) > _block.box.x + 0.5f) return false;
        }
        // The first line counts for one size and each further one for 1.2, so three lines at size
        // 10 need 34. The half unit forgives rounding.
        return _size * (1 + (LineCount() - 1) * kLineHeight) <= _block.box.y + 0.5f;
    }

    /// Narrows the measure as far as the text keeps its number of lines, so that a short text that wraps comes out
    /// in lines of a length, not a full line and a word left over.
    void Balance() {
        const int lines = LineCount();
        if (lines < 2 || lines > kMostBalancedLines || pango_layout_get_width(_pango.get()) < 0) return;
        const int full = pango_layout_get_width(_pango.get());
        int wide = full, narrow = full / lines;
        // A binary search: wide is known to keep the number of lines, narrow is taken to break it.
        // With a full measure of 600 and two lines it tries 450 first, and it ends within one
        // shaped unit.
        while (wide - narrow > PANGO_SCALE) {
            const int middle = narrow + (wide - narrow) / 2;
            pango_layout_set_width(_pango.get(), middle);
            (LineCount() == lines ? wide : narrow) = middle;
        }
        pango_layout_set_width(_pango.get(), wide);
        // The line count says nothing of widths, so a line that passes the box brings the full
        // measure back.
        for (int i = 0; i < lines; ++i) {
            if (WidthOf(i) > _block.box.x + 0.5f) pango_layout_set_width(_pango.get(), full);
        }
    }

    // One Pango unit in the block's units, at the present size. It changes as the text shrinks,
    // while the shaped glyphs do not.
    float Unit() const { return _size / kShapedSize / PANGO_SCALE; }
    int LineCount() const { return pango_layout_get_line_count(_pango.get()); }
    PangoLayoutLine* Line(int index) const { return pango_layout_get_line_readonly(_pango.get(), index); }

    float WidthOf(int line) const {
        PangoRectangle logical;
        pango_layout_line_get_extents(Line(line), nullptr, &logical);
        return logical.width * Unit();
    }

    /// The left end of a baseline. Lines are placed by their capitals, which keeps every script's font in line.
    Vec2 OriginOf(int line) const {
        // Values of 0, 1 and 2 become shares of 0, a half and 1: left or top, middle, right or
        // bottom.
        const Vec2 share =
            Vec2(static_cast<int>(_block.style.horizontal), static_cast<int>(_block.style.vertical)) / 2.f;
        const float height = LineCount() * kLineHeight * _size;
        // The block's origin is the middle of its box. One line of size 10, centred in a box 30
        // high, has its top at 6 and its baseline at -3.6, so capitals 7.2 tall sit evenly about
        // zero.
        const float top = _block.box.y / 2 - (_block.box.y - height) * share.y;
        return {-_block.box.x / 2 + (_block.box.x - WidthOf(line)) * share.x,
                top - (line * kLineHeight + (kLineHeight + kCapHeight) / 2) * _size};
    }

    void AddLink(TextLayout& layout, const Span& span, int index, Rect area) const {
        PangoLayoutLine* line = Line(index);
        // Clips the span to this line, so a link that wraps gets one rectangle for each line it
        // touches.
        const int from = std::max(span.from, line->start_index),
                  to = std::min(span.to, line->start_index + line->length);
        if (!span.tag.starts_with("link=") || from >= to) return;
        int left = 0, right = 0;
        pango_layout_line_index_to_x(line, from, false, &left);
        pango_layout_line_index_to_x(line, to, false, &right);
        // The right edge goes first, since both are measured from the line's left end, which the
        // next statement moves.
        area.max.x = area.min.x + right * Unit();
        area.min.x += left * Unit();
        std::string id = span.tag.substr(5);
        std::erase(id, '"');
        layout.links.push_back({id, area});
    }

    void Trace(cairo_t* cairo, float drop, void (*draw)(cairo_t*, PangoLayoutLine*)) const {
        for (int i = 0; i < LineCount(); ++i) {
            const Vec2 origin = OriginOf(i);
            cairo_save(cairo);
            cairo_translate(cairo, origin.x, drop - origin.y);
            cairo_scale(cairo, _size / kShapedSize, _size / kShapedSize);
            cairo_move_to(cairo, 0, 0);
            draw(cairo, Line(i));
            // Restoring brings back the transform but keeps the current path, so the lines gather
            // into one path for the caller to stroke or fill.
            cairo_restore(cairo);
        }
    }

    // A reference, so the block must outlive the Setting.
    const TextBlock& _block;
    std::shared_ptr<PangoLayout> _pango;
    std::vector<Span> _spans;
    float _size = 0;
    bool _fits = false;
};

std::string KeyOf(const TextBlock& block) {
    const TextStyle& style = block.style;
    // The language is part of the key, so a change of it needs no clearing of the caches. The text
    // goes last, as it may contain the separator.
    return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}", gLanguage, style.font, style.size,
                       static_cast<int>(style.horizontal), static_cast<int>(style.vertical), block.box.x,
                       block.box.y, block.rich, block.text);
}

}  // namespace

TextLayout LayOutText(const TextBlock& block) {
    static Cache<TextLayout, 500> cache;
    return cache.Get(KeyOf(block), [&] { return Setting(block).Describe(); });
}

TextPicture RasteriseText(const TextBlock& block, const Color& color, float pixelsPerUnit) {
    static Cache<TextPicture, 120> cache;
    const Color& edge = block.style.outlineColor;
    // The colour's alpha is left out because Draw does not use it; one picture serves at any
    // opacity.
    const std::string key = fmt::format("{}|{},{},{}|{}|{},{},{},{}|{}", pixelsPerUnit, color.r, color.g, color.b,
                                        block.style.outline, edge.r, edge.g, edge.b, edge.a, KeyOf(block));
    return cache.Get(key, [&] { return Setting(block).Draw(color, pixelsPerUnit); });
}

void SetTextLanguage(const std::string& tag) {
    gLanguage = tag;
}

void WarmUpText() {
    // Makes the shared context ahead of time, so that the first text does not bear the cost.
    Context();
}

}  // namespace bv
