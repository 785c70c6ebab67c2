#pragma once

#include "content/ui/kit.h"

namespace bv {

class DailyBonusController;

/// The object that keeps the missions. It must wake before the screens do.
void AddDailyMissions(Scene& scene);
/// Fills the object "DailyMissions". Its 13 plain labels: the title; the grand prize's "claim" and task; each
/// mission's task, progress and "claim"; and "reset". The children of `missionTexts` are the labels that name the
/// tasks.
void BuildMissionsScreen(Object& screen, Object& missionTexts);
/// Makes the start screen's button wait for the level at which missions begin.
void DressMissionsButton(Object& button);
/// Lets a crystals prize's model show and pay a mission's amount.
void AddMissionReward(Object& model);

/// Fills the object "DailyBonusScreen", which stays active. Its 15 plain labels: today, "your reward", its amount
/// and "claim"; the title; and each day's amount and name.
DailyBonusController& BuildDailyBonusScreen(Object& object);
/// Fills the screen that the bonus's last day leads to. See `BuildDailyChestBoxScreen` for its labels.
void BuildDailyBonusChest(Object& screen, DailyBonusController& popUp);

/// A green tick that comes down like a stamp whenever it is shown.
Object& AddStamp(Object& parent, std::string name, const ui::Place& place);

}  // namespace bv
