#include "content/finishes/finishes.h"

#include "content/finishes/aimed_finishes.h"
#include "content/finishes/plunges.h"
#include "content/finishes/score_blocks.h"
#include "gameplay/level/map_builder.h"

namespace bv {

void AddFinishes(MapBuilder& builder) {
    const Prefab plain = FinishPrefab("PlainFinish", PlainFinish);
    const Prefab multiplying = FinishPrefab("MultiplyingFinish", MultiplyingFinish);
    const Prefab scaling = FinishPrefab("ScalingFinish", ScalingRowFinish);
    const Prefab growing = FinishPrefab("GrowingFinish", GrowingRowFinish);
    const Prefab runUp = FinishPrefab("RunUpFinish", RunUpFinish);
    const Prefab catapult = FinishPrefab("CatapultFinish", CatapultFinish);
    const Prefab rocket = FinishPrefab("RocketFinish", RocketLaunchFinish);
    const Prefab ferris = FinishPrefab("FerrisWheelFinish", FerrisFinish);
    const Prefab drum = FinishPrefab("DrumFinish", DrumFinish);
    const Prefab rafts = FinishPrefab("RaftFinish", RaftFinish);
    const Prefab well = FinishPrefab("WellFinish", WellFinish);
    const Prefab ball = FinishPrefab("BallFinish", BallFinish);

    builder._finishForFirstLevels = plain;
    builder._crystalFinishBlock = multiplying;
    builder._baseFinishBlock = {rocket, catapult, ferris, runUp, growing, drum, scaling, plain, well, rafts, ball};
    builder._advancedFinishBlocks = {drum, scaling, well, rocket};
    builder._combinedFinishBlock = builder._baseFinishBlock;
    builder.shopSegment1 = builder.shopSegment2 = plain;
}

}  // namespace bv
