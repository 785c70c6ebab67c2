/*
 * Ties sound numbers to clips for the chest box and the chest room. Animation events pass a bare
 * number through ISoundController, so its meaning depends on the controller that receives it: 2 is
 * the falling chest in one and the panel in the other.
 */
#pragma once

#include "engine/audio/audio.h"
#include "screens/framework/sound_controller_interface.h"

namespace bv {

class ChestBoxSoundController final : public Component, public ISoundController {
public:
    enum Sound { Key, OpenChest, FallChest, Flash };

    AudioClip key, openChest, fallChest, flash;

    void PlaySound(int sound, float volume) override;
};

class ChestRoomSoundController final : public Component, public ISoundController {
public:
    // Key, OpenChest and Flash must keep the values 0, 1 and 3 that they have for the chest box,
    // because the inherited events send those.
    enum Sound { Key, OpenChest, ShowPanel, Flash, ShowSmallChest };

    AudioClip key, openChest, showPanel, flash, showSmallChest;

    void PlaySound(int sound, float volume) override;
};

/// What a chest's animations call. The sounds come from the nearest controller above its object.
class ChestBoxSoundEvents : public Component {
public:
    static constexpr float kVolume = 0.5f;

    void PlayKey() { Play(ChestBoxSoundController::Key); }
    void PlayChestOpen() { Play(ChestBoxSoundController::OpenChest); }
    void PlayChestFall() { Play(ChestBoxSoundController::FallChest); }
    void PlayFlash() { Play(ChestBoxSoundController::Flash); }

protected:
    void Play(int sound);
};

class ChestRoomSoundEvents final : public ChestBoxSoundEvents {
public:
    // Needs a room controller above it: 4 is past the end of the chest box's clips.
    void PlayShowSmallChest() { Play(ChestRoomSoundController::ShowSmallChest); }
};

}  // namespace bv
