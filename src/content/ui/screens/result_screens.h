#pragma once

#include "content/ui/kit.h"

namespace bv {

/// Fills the object "FinalScreen" with the mission-complete page and the usual one. Its 16 plain labels: "mission
/// completed", "you played better than", four numbers, "get", "no thanks", "next"; "level completed", two numbers,
/// "get", "next", "no thanks", "next".
void BuildFinalScreen(Object& screen);
/// The same object as the standard screen, with one fixed offer. Its labels have the places of the usual page's.
void BuildStandardFinalScreen(Object& screen);

/// Fills the object "FailScreen". Its five plain labels: the title, "continue" twice, "no thanks" and
/// "tap to continue".
void BuildFailScreen(Object& screen);

/// Fills the object "PauseScreen". Its seven plain labels: "pause", "do you want to exit?", "restart?",
/// "main menu", "continue", "no" and "yes".
void BuildPauseScreen(Object& screen);
/// Makes a pause suspend the level. The object must be active.
void AddPauseMode(Object& object);

}  // namespace bv
