#pragma once

#include "content/blocks/block.h"

namespace bv {

// The two shops that a level can end in.
void BladeStoreSegment(Block& block);
void TreasureRoomSegment(Block& block);

/// Sends the hero out of the shop that he is in, and calls the action once he has been seen to go.
void RideOutOfShop(Action out);

}  // namespace bv
