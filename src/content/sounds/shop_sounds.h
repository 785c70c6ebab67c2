#pragma once

#include "engine/audio/sound.h"

namespace bv::sounds {

const AudioClip& ShopPay();
const AudioClip& ShopTab();
const AudioClip& ShopWear();
const AudioClip& ShopWearExclusive();
/// One notch of a roulette.
const AudioClip& ShopNotch();
const AudioClip& ShopReveal();

}  // namespace bv::sounds
