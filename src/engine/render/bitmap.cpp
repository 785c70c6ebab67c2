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

Svg& LoadSvg(const std::string& name) {
    static std::map<std::string, Svg> loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

    const std::string_view text = Assets::Text(name + ".svg");
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr);
    if (!handle) Throw("{}.svg is not valid SVG", name);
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
    Bitmap copy = *this;
    const cairo_status_t status = cairo_surface_write_to_png(cairo_get_target(CairoOn(copy).get()), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) Throw("Cannot write {}: {}", path, cairo_status_to_string(status));
}

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half(std::max(bitmap.width / 2, 1), std::max(bitmap.height / 2, 1));
    const auto at = [&](int x, int y) {
        return bitmap.pixels[std::min(y, bitmap.height - 1) * bitmap.width + std::min(x, bitmap.width - 1)];
    };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const std::uint32_t four[]{at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                       at(2 * x + 1, 2 * y + 1)};
            std::uint32_t mean = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                std::uint32_t sum = 2;  // rounds to the nearest
                for (const std::uint32_t pixel : four) sum += pixel >> shift & 0xff;
                mean |= sum / 4 << shift;
            }
            half.pixels[y * half.width + x] = mean;
        }
    }
    return half;
}

BitmapRef RasteriseSvg(const std::string& name, glm::ivec2 size) {
    constexpr std::size_t kSizesKept = 12;  // resizing the window would otherwise collect them without end
    Svg& svg = LoadSvg(name);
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
        cached = std::make_shared<const Bitmap>(std::move(bitmap));
    }
    return cached;
}

float SvgAspect(const std::string& name) {
    const Vec2 size = LoadSvg(name).size;
    return size.x / size.y;
}

}  // namespace bv
