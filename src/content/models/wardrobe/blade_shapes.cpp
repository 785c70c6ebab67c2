/*
 * Adds the basic shapes of blades to mesh builders. A blade has two meshes, a segment that runs
 * from y 0 up to kLength and a tip that runs from y 0 down. Shapes that fill both need the same
 * width at y 0, or a step shows at the joint.
 */
#include "content/models/wardrobe/blade_shapes.h"

namespace bv::figure {

void Slab(M& m, Color color, const Vec2& min, const Vec2& max, float depth) {
    m.Box(color, {max - min, depth}, {{(min + max) * 0.5f, 0}}, 0);
}

// The tip's triangle ends at x 0 whatever left and right are, so a stripe beside the middle slants
// inwards.
void Stripe(M& tip, M& segment, Color color, float left, float right, float depth, float reach) {
    Slab(segment, color, {left, 0}, {right, kLength}, depth);
    tip.Extrude(color, {{left, 0}, {0, -reach}, {right, 0}}, depth);
}

void Edged(M& tip, M& segment, Color light, Color dark) {
    for (const auto& [color, turn] : {std::pair{light, -90.f}, {dark, 90.f}}) {
        const Outline side{{kHalf, 0}, {kHalf, kLength}, {0, kLength}},
            point{{0, -kTip}, {kHalf * 0.72f, -0.9f}, {kHalf, 0}};
        const At flat{.scale = {1, 1, 0.2f}};
        segment.Add(*M().Sides(4).Faceted().Lathe(color, side, {.turn = {0, turn, 0}}, 180).Build(), flat);
        tip.Add(*M().Sides(4).Faceted().Lathe(color, point, {.turn = {0, turn, 0}}, 180).Build(), flat);
    }
}

void Turned(M& m, Color color, const Outline& profile, float y) {
    m.Sides(8).Lathe(color, profile, {{0, y, 0}, {}, {1, 1, 0.36f}});
}

void Inlay(M& m, Color color, const Outline& outline, const Vec2& place, float turn, float depth) {
    m.Extrude(color, outline, depth, {{place, 0}, {0, 0, turn}});
}

Outline Diamond(float halfWidth, float halfHeight) {
    return {{0, halfHeight}, {-halfWidth, 0}, {0, -halfHeight}, {halfWidth, 0}};
}

Outline BothSides(const Outline& right) {
    Outline outline = right;
    // Going back down keeps the outline one loop. Points at x 0 are their own mirror image and are
    // not doubled: (0, -1), (1, 0), (0, 1) gains only (-1, 0).
    for (auto point = right.rbegin(); point != right.rend(); ++point) {
        if (point->x > 0) outline.emplace_back(-point->x, point->y);
    }
    return outline;
}

}  // namespace bv::figure
