#pragma once

#include <vector>

#include "engine/audio/sound.h"

namespace bv {

/// In the order of the worlds.
const std::vector<AudioClip>& WorldLoops();
const AudioClip& CrystalLoop();

}  // namespace bv
