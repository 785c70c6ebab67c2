/*
 * Plays chest sounds by number: an event goes up to the nearest controller above its object, which
 * looks up the clip and plays it on its own AudioSource.
 */
#include "progression/chests/chest_sounds.h"

#include <array>

namespace bv {
namespace {

void PlayOn(Object& object, const AudioClip& clip, float volume) {
    AudioSource& source = object.GetOrAdd<AudioSource>();
    source.volume = volume;
    source.PlayOneShot(clip);
}

}  // namespace

void ChestBoxSoundController::PlaySound(int sound, float volume) {
    // The clips must stand in the order of the Sound enum, whose values index them. A number out
    // of range throws.
    PlayOn(Owner(), std::array{key, openChest, fallChest, flash}.at(sound), volume);
}

void ChestRoomSoundController::PlaySound(int sound, float volume) {
    PlayOn(Owner(), std::array{key, openChest, showPanel, flash, showSmallChest}.at(sound), volume);
}

void ChestBoxSoundEvents::Play(int sound) {
    // The search starts at the parent, and without a controller there is silence.
    if (const Ref<ISoundController> controller = Owner().Parent()->GetInParent<ISoundController>()) {
        controller->PlaySound(sound, kVolume);
    }
}

}  // namespace bv
