#include "content/finishes/finishes.h"

#include "content/finishes/score_blocks.h"
#include "gameplay/level/map_builder.h"

namespace bv {

void AddFinishes(MapBuilder& builder) {
    const Prefab plain = FinishPrefab("PlainFinish", PlainFinish);
    const Prefab multiplying = FinishPrefab("MultiplyingFinish", MultiplyingFinish);
    const Prefab scaling = FinishPrefab("ScalingFinish", ScalingRowFinish);
    const Prefab growing = FinishPrefab("GrowingFinish", GrowingRowFinish);

    builder._finishForFirstLevels = plain;
    builder._crystalFinishBlock = multiplying;
    builder._baseFinishBlock = {multiplying, scaling, growing, plain};
    builder._advancedFinishBlocks = builder._baseFinishBlock;
    builder._combinedFinishBlock = builder._baseFinishBlock;
    builder.shopSegment1 = builder.shopSegment2 = plain;
}

}  // namespace bv
