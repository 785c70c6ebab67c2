#pragma once

#include "screens/screens/final_screen.h"

namespace bv {

class GetXButtonInitializationMono;

/// A page of the game's own level-complete screen. It counts for the daily missions, and its multiplier is that of
/// the button made by its child "GetXButtonInitialization".
class FinalScreenCustom final : public FinalScreenBase {
public:
    static constexpr int MaxParticlesOnScreen = 80;

    Ref<Object> _mainPresetRewardLoaded, _mainPresetRewardNotLoaded;
    Event<> nextLevelChosen;  // once, by whichever button, before the level's number changes

    void GetXClicked();
    /// Banks that many crystals, or with 0 the reward as it stands, and goes on. Only the first call counts.
    void NextLevel(int diamondResult);

private:
    void OnStart() override;
    int Sprites() const { return std::min(DiamondResult(), MaxParticlesOnScreen); }
    Routine ShowWayOn();
    Routine NextLevelClicked();

    Ref<GetXButtonInitializationMono> _getXButtonInitialization;
    Ref<Object> _mainPreset;
};

/// Tells the daily missions and the crystal world that the player is going on from the page beside it.
class NextLevelEvent final : public Component {
    void OnStart() override;
};

/// After a delay, offers to play the level again: for free, for a video, or not at all.
class CustomFinalButtonsController final : public Component {
public:
    Ref<Object> defaultButtonRestart, rewardButtonRestart;  // both inactive at first
    float delayButtonsShow = 0;                             // seconds

private:
    void OnStart() override { Run(OfferRestart()); }
    Routine OfferRestart();
};

}  // namespace bv
