/*
 * Turns SVG assets into bitmaps, and shrinks or saves bitmaps. Each SVG is parsed once and kept
 * for the life of the program, along with its recent bitmaps by size, so that equal requests can
 * share one bitmap. The caches are static and unlocked, so calls must not overlap across threads.
 */
#include "engine/render/bitmap.h"

#include <map>

#include <librsvg/rsvg.h>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/cairo_canvas.h"

namespace bv {
namespace {

struct Svg {
    std::shared_ptr<RsvgHandle> handle;
    Vec2 size;
    std::map<std::pair<int, int>, BitmapRef> bitmaps;
};

// The reference stays valid, as a std::map does not move its elements. A failed load throws before
// anything is stored, so the next call tries again.
Svg& LoadSvg(const std::string& name) {
    static std::map<std::string, Svg> loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

    const std::string_view text = Assets::Text(name + ".svg");
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr);
    if (!handle) Throw("{}.svg is not valid SVG", name);
    // From here the handle is released even if the viewBox is missing.
    Svg svg{{handle, g_object_unref}};
    gboolean hasBox = false;
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasBox, &box);
    if (!hasBox) Throw("{}.svg has no viewBox", name);
    svg.size = {box.width, box.height};
    return loaded[name] = std::move(svg);
}

}  // namespace

void Bitmap::SavePng(const std::string& path) const {
    // Cairo needs pixels it may write to, hence the copy.
    Bitmap copy = *this;
    const cairo_status_t status = cairo_surface_write_to_png(cairo_get_target(CairoOn(copy).get()), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) Throw("Cannot write {}: {}", path, cairo_status_to_string(status));
}

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half(std::max(bitmap.width / 2, 1), std::max(bitmap.height / 2, 1));
    // Where the middle of a pixel of the half falls among those of the whole: the two it lies between, and how far
    // it is from the first.
    struct Between {
        int first, second;
        float along;
    };
    const auto between = [](int index, int whole, int halfSize) {
        // With 4 pixels halved to 2, index 0 falls at 0.5 * 4 / 2 - 0.5 = 0.5, midway between
        // pixels 0 and 1. With 5 to 2 it falls at 0.75, which weighs pixel 1 by three quarters.
        const float at = (static_cast<float>(index) + 0.5f) * static_cast<float>(whole) / halfSize - 0.5f;
        const int first = std::clamp(static_cast<int>(std::floor(at)), 0, whole - 1);
        return Between{first, std::min(first + 1, whole - 1), at - static_cast<float>(first)};
    };
    for (int y = 0; y < half.height; ++y) {
        const Between row = between(y, bitmap.height, half.height);
        for (int x = 0; x < half.width; ++x) {
            const Between column = between(x, bitmap.width, half.width);
            const auto at = [&](int ix, int iy) { return bitmap.pixels[iy * bitmap.width + ix]; };
            const std::pair<std::uint32_t, float> four[]{
                {at(column.first, row.first), (1 - column.along) * (1 - row.along)},
                {at(column.second, row.first), column.along * (1 - row.along)},
                {at(column.first, row.second), (1 - column.along) * row.along},
                {at(column.second, row.second), column.along * row.along}};
            std::uint32_t blend = 0;
            // Each byte is a channel. As colours are premultiplied, they can be averaged apart
            // from alpha without transparent pixels tinting the result.
            for (int shift = 0; shift < 32; shift += 8) {
                float sum = 0.5f;  // rounds to the nearest
                for (const auto& [pixel, weight] : four) sum += static_cast<float>(pixel >> shift & 0xff) * weight;
                blend |= std::min(static_cast<std::uint32_t>(sum), 255u) << shift;
            }
            half.pixels[y * half.width + x] = blend;
        }
    }
    return half;
}

BitmapRef RasteriseSvg(const std::string& name, glm::ivec2 size) {
    constexpr std::size_t kSizesKept = 12;  // resizing the window would otherwise collect them without end
    Svg& svg = LoadSvg(name);
    // This must come before the reference below is taken, which clearing would leave dangling.
    // Bitmaps still in use live on through their own BitmapRef.
    if (svg.bitmaps.size() > kSizesKept) svg.bitmaps.clear();
    BitmapRef& cached = svg.bitmaps[{size.x, size.y}];
    if (!cached) {
        Bitmap bitmap(size.x, size.y);
        const auto cairo = CairoOn(bitmap);
        cairo_scale(cairo.get(), size.x / svg.size.x, size.y / svg.size.y);
        const RsvgRectangle viewport{0, 0, svg.size.x, svg.size.y};
        if (!rsvg_handle_render_document(svg.handle.get(), cairo.get(), &viewport, nullptr)) {
            Throw("{}.svg cannot be drawn", name);
        }
        // Moving the bitmap hands over the same pixel buffer, so the context, which is still
        // alive, keeps pointing at valid memory.
        cached = std::make_shared<const Bitmap>(std::move(bitmap));
    }
    return cached;
}

float SvgAspect(const std::string& name) {
    const Vec2 size = LoadSvg(name).size;
    return size.x / size.y;
}

}  // namespace bv
