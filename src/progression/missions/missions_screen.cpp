/*
 * Runs the daily missions screen between the missions container, their clock and the panels.
 * Waking finds these and subscribes to the events, each showing brings the day up to date, and the
 * start hands the panels their missions. A collected prize changes today's record first, then the
 * panels are updated and the record is saved. A new day, whether the clock or a watched video
 * raises it, reaches the panels through the clock's NewDay event.
 */
#include "progression/missions/missions_screen.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "platform/storage/preferences.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

namespace bv {

void DailyMissionScreenMono::OnWake() {
    _missionsContainer = FindOnTagged<IMissionsContainer>(MissionsContainerMono::Tag);
    _timer = FindOnTagged<TimerDailyMissions>(MissionsContainerMono::Tag);
    _products = FindOnTagged<ProductsContainer>(ProductsContainer::kTag);
    _l10N = _localizationObj->Get<IMissionL10N>();
    _missionPanels = Owner().GetAllInChildren<MissionPanel>(Among::All);

    missionPanel->OnTakenPrize.Listen(*this, [this] { resetMissionsButton->Owner().SetActive(true); });
    resetMissionsButton->onClick.Listen(*this, [this] { ResetMissions(); });
    _timer->NewDay.Listen(*this, [this] { ChangeDay(); });
    // L10N() dereferences this without a check, so a scene that lacks it stops here.
    if (!_l10N) Throw("Localization file not found. Plz add implementation IMissionL10N class to the scene");
}

void DailyMissionScreenMono::OnEnable() {
    // Read before CheckNextDay, so the report carries the day number from before any move to the
    // next.
    const int day = _missionsContainer->GetMissionsForDayContainer().numberMissionsDay;
    FindOnTagged<AnalyticsManager>("AnalyticsManager")->DailyMissionsShown(Prefs().GetInt("Level"), day);
    _missionsContainer->CheckNextDay();
    resetMissionsButton->Owner().SetActive(_missionsContainer->Today().isTaken);
}

void DailyMissionScreenMono::OnStart() {
    // Set before the panels start, because they save.
    MissionsForDay& today = _missionsContainer->Today();
    today.firstShowing = true;
    today.firstShow = false;
    // The grand prize's panel comes first and gets -1, so the missions count from 0: four panels
    // get -1, 0, 1 and 2.
    for (int i = 0; i < std::ssize(_missionPanels); ++i) _missionPanels[i]->StartMissionPanel(*this, i - 1);
}

void DailyMissionScreenMono::RewardButtonPressed() {
    _missionsContainer->Today().SetValue(1);
    UpdatePanelsAndSave();
}

void DailyMissionScreenMono::MainRewardButtonPressed() {
    _missionsContainer->Today().isTaken = true;
    UpdatePanelsAndSave();
}

void DailyMissionScreenMono::UpdatePanelsAndSave() {
    // The prize reaches the disk before the mark that it has been taken does, so that a crash cannot lose it.
    Prefs().Save();
    for (const auto& panel : _missionPanels) panel->UpdatePanel();
    _missionsContainer->SaveMissionData();
}

void DailyMissionScreenMono::ChangeDay() {
    resetMissionsButton->Owner().SetActive(false);
    for (const auto& panel : _missionPanels) panel->Refresh();
    dayChanged();
}

void DailyMissionScreenMono::ResetMissions() {
    FindOnTagged<IAdsManagerView>("AdsManager")->ShowRewarded("extra_kpvo", WhileAlive([this] {
                                                                  // The missions are not touched here: this raises
                                                                  // NewDay, which brings ChangeDay about as well.
                                                                  _timer->OnNewDay();
                                                              }));
}

}  // namespace bv
