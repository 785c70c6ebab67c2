#pragma once

#include "engine/render/mesh.h"

namespace bv {

/// A blade's look, in world units. It lies in the x-y plane with its point down, about 2.6 wide and 0.6 thick.
struct BladeSkin {
    MeshRef tip;      // from y = -2 to 0
    MeshRef segment;  // from y = 0 to 5; they stack without a seam
};

int BladeSkinCount();
const char* BladeName(int set);
/// The colour of the stone in the guard.
Color BladeJewel(int set);
/// Built when it is first asked for. Set 0 is the starting blade.
const BladeSkin& BladeSkinAt(int set);
/// A whole short sword of that set, with a hilt and with its point down, for the shops.
const MeshRef& ShortSword(int set);

}  // namespace bv
