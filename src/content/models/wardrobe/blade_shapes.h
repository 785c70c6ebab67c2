#pragma once

#include "content/models/wardrobe/figure.h"

// What blades are modelled with.
namespace bv::figure {

using M = MeshBuilder;

/// Half the width of a blade, and the lengths of a segment and of the tip.
inline constexpr float kHalf = 1.3f, kLength = 5, kTip = 2;

/// A flat piece between two corners. Of two that overlap, the thicker is seen.
void Slab(M& m, Color color, const Vec2& min, const Vec2& max, float depth = 0.6f);
/// A stripe along the whole blade, which narrows to the point.
void Stripe(M& tip, M& segment, Color color, float left, float right, float depth = 0.6f, float reach = kTip);
/// A double-edged blade, one side of its ridge darker than the other.
void Edged(M& tip, M& segment, Color light, Color dark);
/// A round shape, pressed as flat as a blade.
void Turned(M& m, Color color, const Outline& profile, float y = 0);
/// An ornament that shows on both faces.
void Inlay(M& m, Color color, const Outline& outline, const Vec2& place, float turn = 0, float depth = 0.7f);
Outline Diamond(float halfWidth, float halfHeight);
/// The right-hand edge given, from the bottom up, and its mirror image.
Outline BothSides(const Outline& right);

}  // namespace bv::figure
