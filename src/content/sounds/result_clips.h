#pragma once

#include "engine/audio/sound.h"

// The sounds of stars, and of the screens that end a level.
namespace bv::result_clips {

const AudioClip& ProgressStar();
/// From 0 to 2, each higher than the last.
const AudioClip& ResultStar(int index);
const AudioClip& PartyPopper();
const AudioClip& Heartbeat();
const AudioClip& HeartBreak();
/// Of a multiplier that has dropped.
const AudioClip& Tick();
/// Of a countdown that begins.
const AudioClip& Swish();

}  // namespace bv::result_clips
