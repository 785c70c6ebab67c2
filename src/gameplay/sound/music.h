#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "screens/framework/base_screen_controller.h"

namespace bv {

class MorvenexConfig;

/// Plays the music loop of the world, if the remote switch allows music.
class BackGroundSound final : public BaseScreenController {
public:
    static constexpr const char* LoopNumProperty = "Loop";
    static constexpr int kCrystalLoop = -1;

    std::vector<AudioClip> _loops;  // one for each world
    AudioClip _crystaslLoop;

    /// Starts or stops the loop, a few frames from now.
    void PlayMusic(bool isSoundEnabledbySettings) { Run(PlayMusicSoon(isSoundEnabledbySettings)); }
    void ChangeLoop(int number);

private:
    void OnStart() override;
    Routine PlayMusicSoon(bool enabled);

    int _loopNumber = 0;
    Ref<AudioSource> _audioSource;
    std::shared_ptr<MorvenexConfig> _morvenexConfig;
};

/// The game's switch for the music. It acts at the end of the frame, and not at all in a scene without music.
class LoopEnable final : public BaseScreenController {
public:
    static constexpr const char* BackGroundSoundName = "LoopController";

    void TurnLoop(bool enabled) { Run(TurnLoopLate(enabled)); }
    void PlayLoopWithSoundSettings() { Run(FollowSettingsLate()); }
    void ChangeLoop(int number) { Run(ChangeLoopLate(number)); }
    void SetCrystalLoop() { ChangeLoop(BackGroundSound::kCrystalLoop); }

private:
    Routine TurnLoopLate(bool enabled);
    Routine FollowSettingsLate();
    Routine ChangeLoopLate(int number);

    Ref<BackGroundSound> _backGroundSound;
};

/// The same switch for the screens, which live in another scene than the music.
class LevelLoopForScrees final : public Component {
public:
    /// Empty while no level is loaded.
    Ref<LoopEnable> LoopController();
    void DisactiveLoop();
    void ActiveLoop();

private:
    Ref<LoopEnable> _loopEnable;
};

}  // namespace bv
