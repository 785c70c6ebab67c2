#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "screens/framework/sound_controller_interface.h"

// Both are on the object tagged "SoundController".
namespace bv {

enum class ObstacleSound {
    ButtonPush,
    Fireworks,
    Wick,
    Elevator,
    CannonShot,
    CauldronDown,
    PetardFlew,
    FallAnvil,
    RocketLaunch
};

/// The sounds of the obstacles that the hero sets off.
class InteractiveObstacleSound final : public Component, public ISoundController {
public:
    static constexpr float DefaultVolume = 0.25f;

    AudioClip buttonPush, fireworks, wick, elevatorMove, cannonShot, cauldronDown, petardFlew, fallAnvil,
        rocketLaunch;

    /// Always at the default volume.
    void PlaySound(int sound, float volume) override;
    /// At the given volume. Throws unless the delay is above 0.
    void PlaySound(int sound, float volume, float delay);
    void PlaySound(ObstacleSound sound) { PlaySound(static_cast<int>(sound), DefaultVolume); }

private:
    void OnWake() override;
    Routine PlayLater(int sound, float volume, float delay);

    std::vector<AudioClip> _audio;
    Ref<AudioSource> _soundController;
};

enum class HostageSound { CageOpened, HostageRelease };

class HostagesSoundController final : public Component, public ISoundController {
public:
    AudioClip cageOpened, hostageRelease;

    void PlaySound(int sound, float volume) override;
    void PlaySound(HostageSound sound, float volume) { PlaySound(static_cast<int>(sound), volume); }

private:
    void OnWake() override;

    std::vector<AudioClip> _audio;
    Ref<AudioSource> _soundController;
};

}  // namespace bv
