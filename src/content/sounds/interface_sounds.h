#pragma once

#include "engine/audio/sound.h"

namespace bv::sounds {

const AudioClip& ButtonClick();
const AudioClip& SwitchFlip();
const AudioClip& PopUpOpen();
const AudioClip& TitleChime();
const AudioClip& CrystalsScatter();
const AudioClip& CrystalsFly();

/// For a sound that no object owns. It plays to its end, also across a scene load.
void Play(const AudioClip& clip);

}  // namespace bv::sounds
