/*
 * Plays obstacle and hostage sounds by number. On waking, each component lists its clips, and a
 * number is looked up in that list with a bounds check. The clip then plays once on the object's
 * audio source, at once or after a delay.
 */
#include "gameplay/sound/indexed_sounds.h"

#include "engine/core/log.h"

namespace bv {
namespace {

// The source is shared with the level's other sounds, which leave their own pitch on it.
void PlayOn(AudioSource& source, const AudioClip& clip, float volume) {
    source.pitch = 1;
    source.volume = volume;
    source.PlayOneShot(clip);
}

}  // namespace

void InteractiveObstacleSound::OnWake() {
    // Same order as ObstacleSound, whose values are the indexes: Wick is 2 and finds the third
    // clip.
    _audio = {buttonPush,   fireworks,  wick,      elevatorMove, cannonShot,
              cauldronDown, petardFlew, fallAnvil, rocketLaunch};
    _soundController = Owner().GetOrAdd<AudioSource>();
}

void InteractiveObstacleSound::PlaySound(int sound, float /*volume*/) {
    PlayOn(*_soundController, _audio.at(sound), DefaultVolume);
}

void InteractiveObstacleSound::PlaySound(int sound, float volume, float delay) {
    if (delay <= 0) Throw<std::out_of_range>("delay must be above 0, and is {}", delay);
    Run(PlayLater(sound, volume, delay));
}

Routine InteractiveObstacleSound::PlayLater(int sound, float volume, float delay) {
    co_await Seconds(delay);
    // A number outside the list throws here, after the delay, and not in the caller.
    PlayOn(*_soundController, _audio.at(sound), volume);
}

void HostagesSoundController::OnWake() {
    _audio = {cageOpened, hostageRelease};
    _soundController = Owner().GetOrAdd<AudioSource>();
}

void HostagesSoundController::PlaySound(int sound, float volume) {
    PlayOn(*_soundController, _audio.at(sound), volume);
}

}  // namespace bv
