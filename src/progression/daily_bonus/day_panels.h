#pragma once

#include <optional>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "screens/effects/diamond_flight.h"

namespace bv {

/// One day's panel of the daily bonus.
class CompletedDaysSkin final : public Component {
public:
    Ref<Object> completedPanel;
    Ref<Object> defaultDayBackground, currentDayBackground;  // one of them is shown
    Ref<DiamondFlightManager> diamondFlightManager;
    Ref<Object> startDiamondPos;

    void EnableCompletedPanel() { completedPanel->SetActive(true); }
    void SetCurrentDaysBackground();
    void PayDailyDiamonds(int diamondsCount);
};

class DaysInfoMonoBehaviour final : public Component {
public:
    std::vector<Ref<Object>> daysSprites;  // the panels, in the order of the days

    CompletedDaysSkin& Day(int index) const { return *daysSprites.at(index)->Get<CompletedDaysSkin>(); }
    /// For authoring: appends every child.
    void InitialAllChildSprites();
};

/// Says what today's bonus is.
class RewardTextMonoBehaviour final : public Component {
public:
    Ref<TextGraphic> rewardCrystalsCount;
    Ref<Object> defaultRewardPanel, finalRewardPanel;

    void UpdateBonusCount(int currentCount) { rewardCrystalsCount->text = "+" + std::to_string(currentCount); }
    /// Shows the crystals' panel or the chest's, and hides neither.
    void ShowDefaultRewardPanel(bool state) { (state ? defaultRewardPanel : finalRewardPanel)->SetActive(true); }
};

/// Puts a number into the word for "day" in its first child, when it is enabled.
class DailyBonusCountyDaySettings final : public Component {
public:
    std::optional<int> fixedDay;  // else the day that is next to be recorded

private:
    void OnEnable() override;

    std::optional<std::string> _word;
};

}  // namespace bv
