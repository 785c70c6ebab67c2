/*
 * Plays the cut and crystal sounds and the haptics, dropping whichever comes too soon after the
 * last of its kind or is switched off in the player's settings. OnFrame counts the two timers down
 * and the play methods wind them up again. The continuous haptic is started on a worker thread or
 * imitated by a coroutine of taps. Both ways share one flag and one lock, and the worker is joined
 * before the flag is relied on.
 */
#include "gameplay/sound/asmr_controller.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "platform/device/device.h"
#include "screens/effects/changeable_number.h"
#include "services/config/morvenex_config.h"

namespace bv {
namespace {

// At 60 frames a second the sound timer goes from 0.03 to about -0.003 in two frames, so a sound
// can play on every second frame at most.
constexpr float kSecondsBetweenSounds = 0.03f, kSecondsBetweenHaptics = 0.05f;

}  // namespace

void ASMRController::OnStart() {
    _audioSource = Owner().Get<AudioSource>();
    _morvenexConfig = MorvenexRemoteConfigFactory::Create();
    _deviceContinuousHapticEligible = _eligibility->Continuous();
}

void ASMRController::OnFrame() {
    _soundTimer -= Time().delta;
    _hapticTimer -= Time().delta;
}

// A level that ends in the middle of a cut must not leave the hum on.
void ASMRController::OnDisable() {
    // The worker may not have set the flag yet, so reading it before the join could miss a hum
    // that is about to start.
    AwaitWorker();
    if (_continuousHapticRunning) StopContinuousHaptic();
}

void ASMRController::PlayCutSound() {
    PlaySound(_audioCut, EffectsRandom().Range(0.5f, 2.5f));
}

void ASMRController::PlaySound(const AudioClip& clip, float pitch) {
    if (_soundTimer >= 0 || !_baseWrapper->GetSoundSettings()) return;
    _audioSource->pitch = pitch;
    _audioSource->PlayOneShot(clip);
    _soundTimer = kSecondsBetweenSounds;
}

void ASMRController::PlayHaptic() {
    if (_hapticTimer >= 0 || !_baseWrapper->GetHapticSettings()) return;
    Use<Device>().Haptic(HapticType::Selection);
    _hapticTimer = kSecondsBetweenHaptics;
}

void ASMRController::SetCristallsEffects() {
    PlayHaptic();
    PlayCristallSound();
}

void ASMRController::PlayContinuousHaptic() {
    if (_continuousHapticRunning || !_baseWrapper->GetHapticSettings()) return;
    // Joined before the lock is taken, since the worker needs that lock to finish and a join under
    // it could wait forever.
    AwaitWorker();
    const std::lock_guard lock(_object);
    // The worker just joined may have set the flag after the first check.
    if (_continuousHapticRunning) return;
    if (_deviceContinuousHapticEligible && _morvenexConfig->ContinuousHapticEnabled()) return StartWorker();
    _continuousHapticRunning = true;
    _vibrationCoroutine = Run(TapEveryFewFrames());
}

void ASMRController::StopContinuousHaptic() {
    // A worker that got the lock after the stop would start a hum that nothing ends.
    AwaitWorker();
    const std::lock_guard lock(_object);
    _continuousHapticRunning = false;
    if (_deviceContinuousHapticEligible) Use<Device>().StopContinuousHaptic();
    _vibrationCoroutine.Stop();
}

// The tuning values are read here, as they belong to the main thread.
void ASMRController::StartWorker() {
    const float intensity = _morvenexConfig->ConfigContinuousHapticIntensity(),
                sharpness = _morvenexConfig->ConfigContinuousHapticSharpness(),
                seconds = _morvenexConfig->ConfigContinuousHapticDuration();
    _worker = std::jthread([this, &device = Use<Device>(), intensity, sharpness, seconds] {
        // Waits here until PlayContinuousHaptic, which still holds the lock, has returned.
        const std::lock_guard lock(_object);
        if (!_continuousHapticRunning.exchange(true)) device.StartContinuousHaptic(intensity, sharpness, seconds);
    });
}

void ASMRController::AwaitWorker() {
    if (_worker.joinable()) _worker.join();
}

Routine ASMRController::TapEveryFewFrames() {
    // At 0 the inner loop would never wait, and the outer one would hold up the frame for good.
    const int frames = std::max(_morvenexConfig->HapticFramesSkipCount(), 1);
    while (_continuousHapticRunning) {
        for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
        Use<Device>().Haptic(HapticType::LightImpact);
    }
}

void ChangeableNumberSoundEffects::OnStart() {
    // The screens also stand without a level, and then count in silence.
    const Ref<ASMRController> feel = FindByType<ASMRController>();
    if (feel) Owner().Get<DynamicChangeableNumber>()->OneTicEvent.Add(*feel, &ASMRController::SetCristallsEffects);
}

}  // namespace bv
