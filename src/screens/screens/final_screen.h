#pragma once

#include <utility>
#include <vector>

#include "engine/ui/controls.h"
#include "screens/effects/changeable_number.h"
#include "screens/effects/diamond_flight.h"

namespace bv {

/// What the level-complete screens share: a reward that a video multiplies, and that is banked once on the way to
/// the next level or the chest room.
class FinalScreenBase : public BaseScreenController, public IFinalScreen {
public:
    Ref<DynamicChangeableNumber> _diamondMainText;  // the balance
    Ref<Object> _RewardedClickedPreset, _NextLevelClickedPreset;
    Ref<Object> _ChestBoxPreset;  // may be empty
    float _ChestBoxTime = 0;      // seconds

    void SetDiamondResult(int diamondsCount) final { _diamondResult = diamondsCount; }
    void SetStarsResult(int starsCount) final { _startsResult = starsCount; }
    int DiamondResult() const { return _diamondResult; }
    int StartsResult() const { return _startsResult; }

    /// True if there is no chest room to open yet.
    bool SetChestRoom() const { return _baseWrapper->GetChestRoomKeysAmount() < 3; }
    void RestartClicked();

protected:
    /// An override calls this first.
    void OnStart() override;
    void OnDisable() override;
    /// Until the screen is disabled.
    void OnClick(std::string_view button, Action action);

    void OfferVideo(Action rewarded);
    /// Gives the crystals gained.
    int Multiply(int multiplier);
    void ShowGain(int gain, int sprites);
    /// False if the player has already chosen to go on.
    bool BeginLeaving() { return !std::exchange(_leaving, true); }
    bool Leaving() const { return _leaving; }
    Routine BankAndLeave(Ref<Object> mainPreset, int sprites);

private:
    int _diamondResult = 20, _startsResult = 0;
    bool _leaving = false;
    Ref<AnalyticsManager> _analytics;
    Ref<DynamicChangeableNumber> _diamondResultText;
    Ref<DiamondFlightManager> _diamondFlight;
    std::vector<Ref<Button>> _buttons;
};

/// The standard level-complete screen, with one fixed multiplier.
class FinalScreen final : public FinalScreenBase {
public:
    /// However large the reward, a flight makes no more objects than this.
    static constexpr int kMostSprites = 500;

    Ref<Object> _mainPreset;
    int _rewardMultiplier = 1;
    float _particleDiamondMultiplier = 1;  // sprites for a crystal that is banked

    void GetXClicked();
    void NextLevelClicked();

private:
    void OnStart() override;
    void GetXRewardedShown();
};

}  // namespace bv
