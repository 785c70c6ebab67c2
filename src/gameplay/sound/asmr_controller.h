#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/audio/audio.h"
#include "screens/framework/base_screen_controller.h"
#include "services/analytics/haptic_eligibility.h"

namespace bv {

class MorvenexConfig;

/// The feel of cutting: ticks, single haptics and a hum in the hand, each kept from coming too thick.
/// Call it from the main thread only.
class ASMRController final : public BaseScreenController {
public:
    AudioClip _audioCut, _audioCristall;
    std::unique_ptr<HapticEligibility> _eligibility = HapticEligibilityFactory::Find();

    void PlayCutSound();
    void PlayCristallSound() { PlaySound(_audioCristall, 1); }
    void PlayHaptic();
    void SetCristallsEffects();
    /// Hums until it is stopped. A device that cannot hum gets a quick run of light taps.
    void PlayContinuousHaptic();
    void StopContinuousHaptic();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void PlaySound(const AudioClip& clip, float pitch);
    void StartWorker();
    void AwaitWorker();
    Routine TapEveryFewFrames();

    Ref<AudioSource> _audioSource;
    std::shared_ptr<MorvenexConfig> _morvenexConfig;
    float _soundTimer = 0, _hapticTimer = 0;  // seconds; the next may play below 0
    bool _deviceContinuousHapticEligible = false;
    RoutineHandle _vibrationCoroutine;

    std::mutex _object;  // held for every change of the flag
    std::atomic<bool> _continuousHapticRunning = false;
    std::jthread _worker;  // last, so that it ends before what it uses
};

/// Gives each step of the counting number on its object the crystal sound and haptic.
class ChangeableNumberSoundEffects final : public Component {
    void OnStart() override;
};

}  // namespace bv
