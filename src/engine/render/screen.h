#pragma once

#include <optional>

#include "engine/core/math.h"

namespace bv {

/// The part of the window that shows the game: all of it, or a 3:4 strip in the middle of a wider one.
/// Pixels count from its bottom left. Reach it with `Use<Screen>()`.
class Screen {
public:
    /// Without a density it passes for a six-inch phone, whatever its size.
    void SetWindow(glm::ivec2 size, std::optional<float> dpi = std::nullopt) {
        _window = glm::max(size, 2);
        _dpi = dpi;
    }

    glm::ivec2 WindowSize() const { return _window; }
    glm::ivec2 Size() const { return {std::min(_window.x, _window.y * 3 / 4), _window.y}; }
    /// Where it begins in the window.
    glm::ivec2 Origin() const { return (_window - Size()) / 2; }
    /// The pixel at a point given in fractions of the window, from its top left.
    Vec2 PixelAt(const Vec2& fraction) const {
        return Vec2(fraction.x, 1 - fraction.y) * Vec2(_window) - Vec2(Origin());
    }

    float Dpi() const { return _dpi.value_or(glm::length(Vec2(Size())) / 6); }
    /// Pixels for one density-independent point.
    float Density() const { return Dpi() / 160; }
    Rect SafeArea() const { return {{0, 0}, Size()}; }

private:
    glm::ivec2 _window{540, 1080};
    std::optional<float> _dpi;
};

}  // namespace bv
