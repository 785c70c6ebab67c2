/*
 * Declares the shop's sound player and two movement effects for its cells. The sound player is
 * looked up by object name, while the effects work on the object that carries them.
 */
#pragma once

#include <optional>

#include "engine/audio/audio.h"
#include "engine/ui/controls.h"
#include "screens/framework/base_screen_controller.h"

namespace bv {

class ShopSoundsMonoBehaviour final : public BaseScreenController {
public:
    static constexpr const char* kObjectName = "ShopSoundController";

    AudioClip buyItemClip, switchCategoriesClip, switchDefaultItemClip, switchExclusiveItemClip;

    static Ref<ShopSoundsMonoBehaviour> Find();

    void BuyItemSound() { _source->PlayOneShot(buyItemClip); }
    void SwitchCategoriesSound() { _source->PlayOneShot(switchCategoriesClip); }
    void SwitchDefaultItemSound() { _source->PlayOneShot(switchDefaultItemClip); }
    void SwitchExclusiveItemSound();

private:
    void OnWake() override { _source = Owner().Get<AudioSource>(); }

    // Set in OnWake, which has to run before a sound is asked for.
    Ref<AudioSource> _source;
};

/// Brings a cell of its object's scroll view into the middle.
class ScrollData final : public Component {
public:
    Ref<Object> TargetProduct() const { return _targetProduct; }
    void SetTargetProduct(Ref<Object> cell) { _targetProduct = cell; }
    // Takes the position from the caller and does not read TargetProduct, which is just kept for
    // others.
    void CenterToItem(float normalizePosition);

private:
    Routine ScrollTo(float target);

    Ref<Object> _targetProduct;
};

/// Rattles a newly unlocked cell for a second, and then goes.
class ShakeEffect final : public Component {
public:
    Routine Shake(float duration, float magnitude);

private:
    void OnStart() override { Run(Shake(1, 1)); }
    // Being disabled in mid-shake must not leave the cell tilted.
    void OnDisable() override { Settle(); }
    void Settle();

    // The rotation to return to. Empty before a shake begins and after it has settled.
    std::optional<Quat> _rest;
};

}  // namespace bv
