#pragma once

#include "content/blocks/block.h"

namespace bv {

// The two shops that a level can end in.
void BladeStoreSegment(Block& block);
void TreasureRoomSegment(Block& block);

inline constexpr float kShopExitSeconds = 1.1f;
/// Sends the hero out of the shop that he is in.
void RideOutOfShop();

}  // namespace bv
