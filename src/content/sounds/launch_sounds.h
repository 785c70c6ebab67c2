#pragma once

#include "engine/audio/sound.h"

// The sounds of the finishes that send the hero flying.
namespace bv::launch_sounds {

AudioClip Ready();
AudioClip Magnet();
AudioClip Hurl();
AudioClip LiftOff();
AudioClip Ring();
AudioClip Crash();
AudioClip DrumBeat();

}  // namespace bv::launch_sounds
