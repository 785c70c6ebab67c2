#pragma once

#include <optional>
#include <string>

#include "progression/daily_bonus/completed_days.h"
#include "screens/framework/base_screen_controller.h"

namespace bv {

class DaysInfoMonoBehaviour;
class RewardTextMonoBehaviour;

/// Knows on which days the bonus is due, and offers it. Its object stays active, with the pop-up below it.
class DailyBonusScreen final : public Component {
public:
    static constexpr const char* kObjectName = "DailyBonusScreen";
    static constexpr const char* LastLaunchDataPrefs = "LastLaunchData";
    static constexpr const char* DaysForWaitingPrefs = "DaysForWaiting";

    bool checkTimeEveryDay = true;  // without it every minute is a day, for testing
    int daysForWaiting = 0;         // on which the game is played before the first bonus
    Ref<Object> backgroundPanel;

    bool GetDailyBonusStatus() const { return CheckContainsString() && CheckDaysExpectation(); }
    /// Shows the pop-up, if the bonus is due.
    void Offer();
    void ChangeBackgroundRayCast(bool state);

    /// Today's key.
    std::string GetNowData() const;
    /// Whether the waiting is over. Until then it counts today, once.
    bool CheckDaysExpectation() const;
    /// True if no recorded day holds today's key.
    bool CheckContainsString() const;

private:
    void OnWake() override { CheckDaysExpectation(); }
};

/// The pop-up, on the same object as the `DailyBonusScreen`.
class DailyBonusController final : public BaseScreenController {
public:
    static constexpr const char* ShowDailyBonusTrigger = "ShowDailyBonusTrigger";
    static constexpr const char* HideDailyBonusTrigger = "HideDailyBonusTrigger";

    std::vector<int> crystalsAmount;  // of each day but the last
    Ref<Object> dailyScreen, dailyChestBoxScreen, currentDayPanel;
    Ref<DaysInfoMonoBehaviour> days;
    Ref<RewardTextMonoBehaviour> rewardText;

    /// Dresses the pop-up for that day of the cycle, from 0, and plays its entrance.
    void Present(int numberCurrentDay, std::string dayKey);
    /// Records the day and pays; once, however often it is called.
    void GiveOutBonus();

    void ShowDailyScreen(bool state) { dailyScreen->SetActive(state); }
    void DisableObject() { ShowDailyScreen(false); }
    void RemoveInteractable(Ref<Object> target);

private:
    bool IsChestDay() const { return _numberCurrentDay == kBonusCycleDays - 1; }
    void GiveOutDailyCrystals();
    void GiveOutDailyChestBox();
    void RestartScene();

    int _numberCurrentDay = 0;
    std::optional<std::string> _uncollected;  // the key of the day on offer
};

}  // namespace bv
