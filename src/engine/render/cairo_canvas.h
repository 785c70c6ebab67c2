#pragma once

#include <memory>

#include <cairo.h>

#include "engine/render/bitmap.h"

namespace bv {

/// Draws straight into the bitmap's pixels. Private to the engine.
inline std::shared_ptr<cairo_t> CairoOn(Bitmap& bitmap) {
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4);
    std::shared_ptr<cairo_t> cairo(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);
    return cairo;
}

}  // namespace bv
