/*
 * Plays the level's one-shot sounds through a pool of audio sources on its own object. Play drops
 * the sound if the setting is off, and otherwise takes the first idle source, sets its pitch and
 * volume and plays the clip.
 */
#include "gameplay/sound/sound_controller.h"

#include "engine/core/random.h"
#include "platform/device/device.h"

namespace bv {

void SoundController::OnWake() {
    Instance = this;
    _audioSource = {Owner().GetOrAdd<AudioSource>()};
}

void SoundController::PlayFallOnPlatformSound() {
    Play(EffectsRandom().Pick(_fallOnPlatformSound), 1, 0.5f);
}

void SoundController::CrystalSound(bool haptic) {
    const float pitch = EffectsRandom().Range(1.f, 1.5f);
    Play(EffectsRandom().Pick(_crystalSound), pitch, 0.5f);
    if (haptic && _baseWrapper->GetHapticSettings()) Use<Device>().Haptic(HapticType::Selection);
}

void SoundController::Play(const AudioClip& clip, float pitch, float volume) {
    if (!_baseWrapper->GetSoundSettings()) return;
    AudioSource& source = CreateAudioSource();
    source.pitch = pitch;
    source.volume = volume;
    source.PlayOneShot(clip);
}

AudioSource& SoundController::CreateAudioSource() {
    // Pitch and volume are set on the source, so a busy one is passed over to leave its sound as
    // it is.
    for (const Ref<AudioSource>& source : _audioSource) {
        if (!source->IsPlaying()) return *source;
    }
    // The pool grows with the number of sounds heard at once and does not shrink.
    return *_audioSource.emplace_back(Owner().Add<AudioSource>());
}

}  // namespace bv
