/*
 * Paints a soft patch of darkness on a strip of floor for each caster. The constructor finds the
 * nearest receiver below a caster and turns the height into offset, softness and strength; Paint
 * keeps the darker value, so order does not matter and overlaps do not add up.
 */
#include "engine/render/shadow_mask.h"

namespace bv {
namespace {

constexpr float kTexelsPerUnit = ShadowMask::kWidth / ShadowMask::kSpan.x;
constexpr float kHighest = 60;       // nothing casts a shadow from farther above the floor
constexpr Vec2 kSlant{0.1f, 0.11f};  // how far it falls to the side for each unit of height

}  // namespace

// Whole units are whole texels, two to a unit, so shadows do not shimmer as the camera moves.
ShadowMask::ShadowMask(const DrawList& list) : origin(std::floor(list.View().position.x) - 16, -kSpan.y / 2) {
    for (const Bounds& caster : list.shadowCasters) {
        if (caster.Max().x < origin.x || caster.Min().x > origin.x + kSpan.x) continue;
        float height = kHighest;
        for (const Bounds& floor : list.shadowReceivers) {
            const bool over = std::abs(caster.centre.x - floor.centre.x) < floor.extent.x + caster.extent.x;
            if (over && caster.centre.y > floor.Max().y) height = std::min(height, caster.Min().y - floor.Max().y);
        }
        // Still at the limit: no receiver lies near enough below.
        if (height >= kHighest) continue;
        height = std::max(height, 0.f);
        // At height 30 the nearness is 0.5 and the strength 0.25.
        const float nearness = 1 - height / kHighest;
        Paint(Vec2(caster.centre.x, caster.centre.z) + kSlant * std::min(height + 2, 14.f),
              {caster.extent.x, caster.extent.z}, 0.7f + std::min(height * 0.04f, 0.8f), nearness * nearness);
    }
}

void ShadowMask::Paint(const Vec2& centre, const Vec2& extent, float softness, float strength) {
    const Vec2 middle = centre - origin, reach = extent + softness;
    const float corner = std::min({extent.x, extent.y, 2.f}) * 0.6f;
    // The outermost texels stay at zero, so a lookup clamped to the edge finds no shadow.
    const glm::ivec2 first = glm::max(glm::ivec2((middle - reach) * kTexelsPerUnit), 1);
    const glm::ivec2 last = glm::min(glm::ivec2((middle + reach) * kTexelsPerUnit), {kWidth - 2, kHeight - 2});
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 offset = glm::abs((Vec2(x, y) + 0.5f) / kTexelsPerUnit - middle);
            // Distance from a rectangle with rounded corners, negative inside.
            const float outside = glm::length(glm::max(offset - extent + corner, 0.f)) - corner;
            std::uint8_t& texel = darkness[y * kWidth + x];
            texel = std::max(texel,
                             static_cast<std::uint8_t>(Clamp01(1 - (outside + 0.2f) / softness) * strength * 255));
        }
    }
}

}  // namespace bv
