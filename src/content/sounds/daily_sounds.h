#pragma once

#include "engine/audio/sound.h"

namespace bv::sounds {

/// Cards are dealt onto the screen.
const AudioClip& MissionsDealt();
/// A stamp comes down on a prize that has been collected.
const AudioClip& PrizeStamp();
const AudioClip& GrandPrize();
/// The daily bonus greets the player.
const AudioClip& GoodMorning();

}  // namespace bv::sounds
