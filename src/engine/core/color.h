#pragma once

#include <cmath>
#include <cstdint>

namespace bv {

/// Display-space red, green and blue, with straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Toward white, by an amount from 0 to 1.
    constexpr Color Lighter(float amount) const { return *this + (Color{1, 1, 1, a} - *this) * amount; }
    /// Toward black, by an amount from 0 to 1.
    constexpr Color Darker(float amount) const { return (*this * (1 - amount)).WithAlpha(a); }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

/// A colour from 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// Equality with a tolerance, so that a fade that runs "until equal" ends.
inline bool Near(const Color& a, const Color& b) {
    const Color d = a - b;
    return std::abs(d.r) + std::abs(d.g) + std::abs(d.b) + std::abs(d.a) < 1e-4f;
}

}  // namespace bv
