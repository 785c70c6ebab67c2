#pragma once

#include "content/ui/kit.h"

namespace bv {

/// Fills the object "FinalScreen" with the mission-complete page and the usual one: labels 19 to 34.
void BuildFinalScreen(Object& screen);
/// The same object as the standard screen, with one fixed offer.
void BuildStandardFinalScreen(Object& screen);
/// Tells either of them which counter the crystals fly to.
void SendRewardsTo(Object& screen, Object& balance);

/// Fills the object "FailScreen": labels 35 to 39.
void BuildFailScreen(Object& screen);

/// Fills the object "PauseScreen": labels 243 to 249.
void BuildPauseScreen(Object& screen);
/// Makes a pause suspend the level. The object must be active.
void AddPauseMode(Object& object);

}  // namespace bv
