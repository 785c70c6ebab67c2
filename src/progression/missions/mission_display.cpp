/*
 * Decides when the missions screen is due, keeps the countdown text current and governs the
 * missions button. The screen's rule reads the current day from the container on the same object,
 * while the button goes by the stored level number.
 */
#include "progression/missions/mission_display.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "platform/storage/preferences.h"

namespace bv {

IMissionsContainer& MissionScreenDisplayMono::MissionsContainer() const {
    return *Owner().Get<IMissionsContainer>();
}

void MissionScreenDisplayMono::NextLevelShowing() {
    MissionsForDay& today = MissionsContainer().Today();
    if (today.firstShow) today.firstShowing = true;
}

bool MissionScreenDisplayMono::IsShowScreen() {
    // Judged before saving, and the save happens whichever way the answer falls, even below the
    // required level.
    const bool due = IsDue();
    MissionsContainer().SaveMissionData();
    return due;
}

bool MissionScreenDisplayMono::IsDue() const {
    if (Prefs().GetInt("Level") < _levelNumberDisplayScreen) return false;
    const MissionsForDay& today = MissionsContainer().Today();
    const auto waits = [](const Mission& mission) { return mission.isComplete && !mission.isTaken; };
    return std::ranges::any_of(today.missionsList, waits) || !today.firstShowing;
}

void TimerDisplay::OnStart() {
    _timer = FindByType<TimerDailyMissions>();
}

void TimerDisplay::OnFrame() {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(_timer->TimeLeft()).count();
    // Hours are not wrapped at 24. For 3,725 seconds this gives 01:02:05.
    _timerDisplay->text = fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void DailyMissionButton::OnWake() {
    // The level is taken here, and OnEnable works from this copy.
    _currentLevel = Prefs().GetInt("Level");
    Owner().Get<Button>()->onClick.Listen(*this, [this] { _firstPress = true; });
}

void DailyMissionButton::OnEnable() {
    if (_currentLevel < _levelWhichWhowButton) Owner().SetActive(false);
    if (_currentLevel == _levelWhichWhowButton && !_firstPress) _notification->SetActive(true);
}

}  // namespace bv
