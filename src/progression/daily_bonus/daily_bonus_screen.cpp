/*
 * Offers the daily bonus when it is due and pays it when the player collects it. Offer takes the
 * place in the cycle from the number of recorded days and hands it, with today's key, to Present.
 * GiveOutBonus then records that key and either pays crystals or brings up the chest screen. The
 * record thus moves on by collecting, not by showing.
 */
#include "progression/daily_bonus/daily_bonus_screen.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "platform/device/calendar.h"
#include "platform/storage/preferences.h"
#include "progression/daily_bonus/day_panels.h"
#include "services/analytics/analytics_manager.h"

namespace bv {
namespace {

constexpr float kCloseDelay = 2;  // seconds, in which the crystals fly

AnalyticsManager& Reporter() {
    return *FindOn<AnalyticsManager>("AnalyticsManager");
}

}  // namespace

std::string DailyBonusScreen::GetNowData() const {
    const DateTime now = Use<Calendar>().Now();
    // Without checkTimeEveryDay the key is the minute, so that 17:42 gives "42" and a new "day"
    // begins every minute.
    return checkTimeEveryDay ? now.DateText() : std::to_string(now.Minute());
}

// Counts different days on which it is called, until enough have passed. With daysForWaiting at 2,
// the first two days raise the count to 1 and 2 and return false, and the third returns true. A
// second call on a counted day returns false and adds nothing.
bool DailyBonusScreen::CheckDaysExpectation() const {
    const std::string today = GetNowData();
    if (today == Prefs().GetString(LastLaunchDataPrefs)) return false;
    const int waited = Prefs().GetInt(DaysForWaitingPrefs);
    if (waited >= daysForWaiting) return true;
    Prefs().SetString(LastLaunchDataPrefs, today);
    Prefs().SetInt(DaysForWaitingPrefs, waited + 1);
    return false;
}

// True when today is not in the record, so an empty record gives true.
bool DailyBonusScreen::CheckContainsString() const {
    const std::string today = GetNowData();
    const DaysCompletedInfo record = DailyBonusDataWrapper::LoadData();
    return std::ranges::none_of(record.CompletedDaysData,
                                [&](const std::string& day) { return day.find(today) != std::string::npos; });
}

void DailyBonusScreen::Offer() {
    if (!GetDailyBonusStatus()) return;
    const std::string today = GetNowData();
    if (DailyBonusDataWrapper::LoadData().Count() < kBonusCycleDays) {
        Prefs().SetString("LastGiftDay", today);
    } else {
        // Five recorded days end the cycle, and the count read below is then 0, which makes this
        // day 1 again.
        DailyBonusDataWrapper::ClearData();
    }

    DailyBonusController& popUp = *Owner().Get<DailyBonusController>();
    backgroundPanel->SetActive(true);
    ChangeBackgroundRayCast(true);
    popUp.ShowDailyScreen(true);

    const int day = DailyBonusDataWrapper::LoadData().Count() + 1;
    Reporter().DailyBonusShown(day);
    // Days are reported from 1 but indexed from 0: with three on record, day 4 is reported and
    // index 3 is shown.
    popUp.Present(day - 1, today);
}

void DailyBonusScreen::ChangeBackgroundRayCast(bool state) {
    backgroundPanel->Get<Image>()->raycastTarget = state;
}

void DailyBonusController::Present(int numberCurrentDay, std::string dayKey) {
    _numberCurrentDay = numberCurrentDay;
    _uncollected = std::move(dayKey);
    for (int i = 0; i < numberCurrentDay; ++i) days->Day(i).EnableCompletedPanel();
    days->Day(numberCurrentDay).SetCurrentDaysBackground();

    rewardText->ShowDefaultRewardPanel(!IsChestDay());
    if (IsChestDay()) {
        currentDayPanel->SetActive(false);
    } else {
        // Read on crystal days alone, so the chest day needs no entry. A missing entry for another
        // day throws.
        rewardText->UpdateBonusCount(crystalsAmount.at(numberCurrentDay));
    }
    Owner().Get<Animator>()->SetTrigger(ShowDailyBonusTrigger);
}

void DailyBonusController::GiveOutBonus() {
    // The key is taken out on the first call, so a second tap pays nothing.
    if (!_uncollected) return;
    // Not sooner: a bonus that was shown but never collected is still due.
    DailyBonusDataWrapper::SaveData(*std::exchange(_uncollected, std::nullopt));
    if (IsChestDay()) {
        GiveOutDailyChestBox();
    } else {
        GiveOutDailyCrystals();
    }
}

void DailyBonusController::GiveOutDailyCrystals() {
    const int amount = crystalsAmount.at(_numberCurrentDay);
    days->Day(_numberCurrentDay).PayDailyDiamonds(amount);
    // The "0" stands where the chest's report has the prize name.
    Reporter().DailyBonusRewardReceived(amount, "0");
    After(kCloseDelay, [this] { RestartScene(); });
}

// Pays nothing and schedules no restart, unlike the crystals: the rest is left to the chest
// screen.
void DailyBonusController::GiveOutDailyChestBox() {
    dailyChestBoxScreen->SetActive(true);
    ShowDailyScreen(false);
}

void DailyBonusController::RestartScene() {
    Owner().Get<Animator>()->SetTrigger(HideDailyBonusTrigger);
    _scenManager->ShowStartScreen();
}

void DailyBonusController::RemoveInteractable(Ref<Object> target) {
    target->Get<Button>()->interactable = false;
}

}  // namespace bv
