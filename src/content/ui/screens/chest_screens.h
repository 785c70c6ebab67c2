#pragma once

#include "content/ui/kit.h"

namespace bv {

/// Fills the object "ChestBoxScreen". Its six plain labels: the title, the crystals, "open" for a video,
/// "no thanks", "open" for free, and "pick up".
void BuildChestBoxScreen(Object& screen);
/// The same for the daily bonus's last day, with the same labels. The chest opens by itself.
void BuildDailyChestBoxScreen(Object& screen);
/// The chest that fills up on the level-complete screen, each time the returned object starts. No plain labels.
Object& AddChestBoxProgress(Object& parent, const ui::Place& place);

/// Fills the object "ChestRoomScreen". Its 14 plain labels: the title, "special prize", the crystals of each chest,
/// "get three keys", "no thanks" and "next".
void BuildChestRoomScreen(Object& screen);
/// The three keys on a dark plate. No labels.
Object& AddKeysPanel(Object& parent, const ui::Place& place);

}  // namespace bv
