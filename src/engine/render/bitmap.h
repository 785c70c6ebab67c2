#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace bv {

/// Pixels as premultiplied 0xAARRGGBB, top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    /// Throws if it cannot be written.
    void SavePng(const std::string& path) const;
};

using BitmapRef = std::shared_ptr<const Bitmap>;

/// A pixel in the byte order that OpenGL reads as RGBA.
constexpr std::uint32_t ToRgba(std::uint32_t pixel) {
    return (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
}

/// Half as wide and half as high, at least one pixel each way. Each pixel blends those nearest its middle, as a
/// linear filter would: where the size is even, that is the mean of the two by two that it covers.
Bitmap Halved(const Bitmap& bitmap);

/// An SVG file of assets/, such as "icons/crystal", stretched to that many pixels. Cached; throws if there is none.
BitmapRef RasteriseSvg(const std::string& name, glm::ivec2 size);
/// Its width over its height.
float SvgAspect(const std::string& name);

}  // namespace bv
