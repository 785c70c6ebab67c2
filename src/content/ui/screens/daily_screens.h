#pragma once

#include "content/ui/kit.h"

namespace bv {

class DiamondFlightManager;

/// The object that keeps the missions. It must wake before the screens do.
void AddDailyMissions(Scene& scene);
/// The seven unseen plain labels that name the tasks.
Object& AddMissionTexts(Object& parent);
/// Fills the object "DailyMissions". Its 13 plain labels: the title; the grand prize's "claim" and task; each
/// mission's task, progress and "claim"; and "reset".
void BuildMissionsScreen(Object& screen, Object& missionTexts);
/// Makes the start screen's button wait for the level at which missions begin.
void DressMissionsButton(Object& button);
/// Lets a crystals prize's model show and pay a mission's amount.
void AddMissionReward(Object& model);

/// Adds the object "DailyBonusScreen". Its 21 plain labels: today, "your reward", its amount and "claim"; the
/// title; each day's amount and name; and the six of the chest.
Object& AddDailyBonus(Object& parent);

/// Crystals that fly over the whole canvas. The object and all above it need a rectangle.
DiamondFlightManager& AddPrizeFlight(Object& object);
/// A green tick that comes down like a stamp whenever it is shown.
Object& AddStamp(Object& parent, std::string name, const ui::Place& place);

}  // namespace bv
