#pragma once

#include "content/ui/kit.h"

// What tells the player how far they are, before and during a level.
namespace bv {

/// "SprintsProgress", which must be active.
void AddSprintCounter(Scene& scene);
/// The levels of the present sprint, about 700 by 120. No labels.
Object& AddSprintBar(Object& screen, const ui::Place& place);

/// "ProgressSlider": the share of the cubes that are cut, with its three stars. No labels.
Object& AddProgressSlider(Object& screen, const ui::Place& place);
/// "Panel_Notes". Its two plain labels: "stabbed" and "rescued".
Object& AddNotes(Object& screen);

}  // namespace bv
