#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace bv {

/// How dark the floor is along the stretch of level ahead of the camera, seen from above. Painting this on the
/// processor costs a small part of what a shadow map does without a GPU, and it comes out soft.
struct ShadowMask {
    static constexpr int kWidth = 512, kHeight = 64;
    static constexpr Vec2 kSpan{256, 32};  // in x and z

    Vec2 origin;
    std::vector<std::uint8_t> darkness = std::vector<std::uint8_t>(std::size_t{kWidth} * kHeight);

    explicit ShadowMask(const DrawList& list);

private:
    void Paint(const Vec2& centre, const Vec2& extent, float softness, float strength);
};

}  // namespace bv
