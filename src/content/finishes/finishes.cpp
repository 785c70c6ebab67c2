/*
 * Supplies the map builder with the ends of its levels. AddFinishes wraps each building function
 * in a named Prefab and then deals the prefabs out to the builder's fields: two that stand alone,
 * three lists, and a pair of shop segments. One prefab may stand in several lists, so a change to
 * its building function shows wherever that prefab is placed.
 */
#include "content/finishes/finishes.h"

#include "content/finishes/aimed_finishes.h"
#include "content/finishes/fairground.h"
#include "content/finishes/plunges.h"
#include "content/finishes/score_blocks.h"
#include "content/finishes/shop_segments.h"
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
    const Prefab hammer = FinishPrefab("SledgehammerFinish", StrengthTesterFinish);
    const Prefab wheel = FinishPrefab("WheelFinish", WheelOfRewardsFinish);
    const Prefab boxing = FinishPrefab("BoxingFinish", BoxingFinish);

    // This prefab and the multiplying one are in none of the lists below, so these single fields
    // are their only way into the builder here.
    builder._finishForFirstLevels = plain;
    builder._crystalFinishBlock = multiplying;
    // With a multiple of seven here, the shop and crystal levels would always take the same ones' turns.
    builder._baseFinishBlock = {rocket, catapult, ferris, runUp, growing, drum,  scaling,
                                hammer, well,     rafts,  ball,  wheel,   boxing};
    builder._advancedFinishBlocks = {wheel, scaling, drum, well};
    // Has to stay below the filling of the base list, since it takes over what that holds at this
    // point.
    builder._combinedFinishBlock = builder._baseFinishBlock;
    builder.shopSegment1 = FinishPrefab("BladeStore", BladeStoreSegment);
    builder.shopSegment2 = FinishPrefab("TreasureRoom", TreasureRoomSegment);
}

}  // namespace bv
