/*
 * Maps a progress, clamped to 0 to 1, onto easing curves that start at 0 and end at 1.
 */
#include "engine/core/curve.h"

namespace bv {
namespace {

/// A fall and two hops, each a parabola.
float Bounce(float t) {
    const auto hop = [t](float from, float to, float height) {
        const float along = (t - from) / (to - from);
        // Leaves 1 and returns to it, dipping by the height midway: the first hop falls to 0.86 at
        // 0.66.
        return 1 - 4 * height * along * (1 - along);
    };
    if (t < 0.5f) return 4 * t * t;
    return t < 0.82f ? hop(0.5f, 0.82f, 0.14f) : hop(0.82f, 1, 0.04f);
}

}  // namespace

float Eased(Ease ease, float progress) {
    const float t = Clamp01(progress);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::In: return t * t * t;
        case Ease::Out: return 1 - left * left * left;
        // Peaks at about 1.1 near a progress of 0.58, then settles back to 1.
        case Ease::Overshoot: return 1 - left * left * (2.7f * left - 1.7f);
        case Ease::Bounce: return Bounce(t);
        case Ease::Hold: return t < 1 ? 0 : 1;
    }
    return t;
}

}  // namespace bv
