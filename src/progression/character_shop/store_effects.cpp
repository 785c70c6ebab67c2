/*
 * Runs the shop's small effects: sounds, the scroll that centres a cell, and the shake of a new
 * one. The two movements are routines that advance once a frame by the frame's time and finish by
 * setting an exact end state.
 */
#include "progression/character_shop/store_effects.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/find.h"

namespace bv {
namespace {

constexpr float kScrollsPerSecond = 3;
constexpr float kShakeDegrees = 10.35f;

}  // namespace

Ref<ShopSoundsMonoBehaviour> ShopSoundsMonoBehaviour::Find() {
    return FindOn<ShopSoundsMonoBehaviour>(kObjectName);
}

void ShopSoundsMonoBehaviour::SwitchExclusiveItemSound() {
    if (_baseWrapper->GetSoundSettings()) _source->PlayOneShot(switchExclusiveItemClip);
}

void ScrollData::CenterToItem(float normalizePosition) {
    // A scroll still under way would go on writing its own position against the new one.
    StopRoutines();
    Run(ScrollTo(normalizePosition));
}

Routine ScrollData::ScrollTo(float target) {
    ScrollView& view = *Owner().Get<ScrollView>();
    const float start = view.NormalizedPosition().x;
    // Progress runs from 0 to 1 in a third of a second, whatever the distance. The last step may
    // overshoot 1, hence the exact target after the loop.
    for (float progress = 0; progress < 1; progress += kScrollsPerSecond * Time().delta) {
        view.SetNormalizedPosition({Lerp(start, target, progress), 0});
        co_await NextFrame();
    }
    view.SetNormalizedPosition({target, 0});
}

Routine ShakeEffect::Shake(float duration, float magnitude) {
    _rest = Owner().LocalRotation();
    const Vec3 angles = ToEuler(*_rest);
    for (float elapsed = 0; elapsed < duration; elapsed += Time().delta) {
        const float tilt = EffectsRandom().Range(-kShakeDegrees, kShakeDegrees) * magnitude;
        Owner().SetLocalRotation(Euler(angles.x, angles.y, tilt));
        co_await NextFrame();
    }
    Settle();
}

// Reached both from the end of the shake and from OnDisable. The exchange empties _rest, so a
// second call does not set the rotation again.
void ShakeEffect::Settle() {
    if (const auto rest = std::exchange(_rest, std::nullopt)) Owner().SetLocalRotation(*rest);
    Destroy(Ref<Component>(*this));
}

}  // namespace bv
