#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "screens/framework/base_screen_controller.h"

namespace bv {

/// A sound for each event of a level. All are silent while the player's sound switch is off.
class SoundController final : public BaseScreenController {
public:
    static inline Ref<SoundController> Instance;

    AudioClip _levelFinishSound, _finishLandingSound, _keySound, _cristallSound, _loseSound, _driveInSound,
        _breakSound, _hostageSound, _returnInGameSound;
    std::vector<AudioClip> _fallOnPlatformSound, _crystalSound;

    void PlayLevelFinishedSound() { Play(_levelFinishSound, 1, 0.25f); }
    void PlayReturnInGame() { Play(_returnInGameSound, 1, 0.25f); }
    void PlayLandingFinishSound() { Play(_finishLandingSound, 1, 0.3f); }
    void PlayFallOnPlatformSound();
    void PlayKeySound() { Play(_keySound, 1, 0.6f); }
    void PlayCristallSound() { Play(_cristallSound, 2, 0.3f); }
    void PlayLoseSound() { Play(_loseSound, 1, 0.5f); }
    void PlayDriveInSound() { Play(_driveInSound, 1.5f, 0.1f); }
    void BreakSound() { Play(_breakSound, 1, 0.4f); }
    void HostageSound() { Play(_hostageSound, 1, 0.4f); }
    /// For what a set piece brings along.
    void PlayEffect(const AudioClip& clip) { Play(clip, 1, 0.5f); }
    /// The haptic follows its own switch, not the sound's.
    void CrystalSound(bool haptic);

private:
    void OnWake() override;
    void Play(const AudioClip& clip, float pitch, float volume);
    /// An idle source, or else a new one.
    AudioSource& CreateAudioSource();

    std::vector<Ref<AudioSource>> _audioSource;
};

/// Rings when the progress bar reaches a star.
class GameStarsSoundController final : public Component {
public:
    AudioClip progressBarStarsClip;

    void ProgressStarsSoundPlay() { _audioSource->PlayOneShot(progressBarStarsClip); }

private:
    void OnWake() override { _audioSource = Owner().GetOrAdd<AudioSource>(); }

    Ref<AudioSource> _audioSource;
};

/// Ticks whenever its object is shown.
class TimerSoundController final : public Component {
public:
    AudioClip _timer;

private:
    void OnEnable() override { Owner().GetOrAdd<AudioSource>().PlayOneShot(_timer); }
};

}  // namespace bv
