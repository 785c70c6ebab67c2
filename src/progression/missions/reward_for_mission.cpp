/*
 * Pays out a mission's crystals as a flight of sprites from the model's place. The sprite count
 * passed is 80 whatever the amount, and the scatter point is set before the payout starts.
 */
#include "progression/missions/reward_for_mission.h"

#include "screens/effects/crystal_payout.h"

namespace bv {

void RewardForMission::GetPrize(IMission mission) {
    DiamondFlightManager& flight = *Owner().GetInChildren<DiamondFlightManager>();
    flight.SetEmptyTransform(Owner().Parent()->Child(0));
    PayCrystals(flight, {.amount = mission.RewardCount(),
                         .from = Owner().Position(),
                         .sprites = MaxParticlesOnScreen,
                         .countSeconds = 0.7f});
}

}  // namespace bv
