#pragma once

#include "engine/audio/sound.h"

namespace bv::chest_clips {

/// A key turns in a lock.
const AudioClip& Key();
/// The lid creaks and flies back.
const AudioClip& Open();
/// A heavy chest lands.
const AudioClip& Fall();
/// The prize appears.
const AudioClip& Flash();
const AudioClip& ShowPanel();
const AudioClip& ShowSmallChest();

}  // namespace bv::chest_clips
