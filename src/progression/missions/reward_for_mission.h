#pragma once

#include "progression/missions/mission_panel.h"

namespace bv {

/// On the model of a crystals prize, above a `DiamondFlightManager`. The crystals scatter round the first child of
/// the model's parent.
class RewardForMission final : public Component, public IChangingPrize {
public:
    static constexpr int MaxParticlesOnScreen = 80;

    Ref<TextGraphic> _count;

    void SetValue(IMission mission) override { _count->text = std::to_string(mission.RewardCount()); }
    void GetPrize(IMission mission) override;
};

}  // namespace bv
