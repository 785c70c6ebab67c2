/*
 * Draws the player's stored keys and changes their number. A change is written through
 * _baseWrapper, read back and shown, and _activeKeysCount remembers the number last shown.
 */
#include "progression/chests/keys_panel.h"

#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "progression/chests/chest_prize.h"
#include "services/analytics/analytics_manager.h"

namespace bv {

void KeysPanel::OnEnable() {
    BaseScreenController::OnEnable();
    // Set before Show, so that no key counts as changed when the panel appears.
    _activeKeysCount = _baseWrapper->GetChestRoomKeysAmount();
    Show(_activeKeysCount);
}

void KeysPanel::UseKey() {
    if (KeysAreAvailable()) AddKeys(-1);
}

void KeysPanel::SetNewKey() {
    if (_activeKeysCount < kChestRoomKeys) AddKeys(1);
}

void KeysPanel::RestoreKeys() {
    AddKeys(kChestRoomKeys);
    FindByType<AnalyticsManager>()->GetMoreKeysReceived();
}

void KeysPanel::AddKeys(int delta) {
    // Takes the change, not the new total: UseKey passes -1.
    _baseWrapper->SetChestRoomKeysAmount(delta);
    Show(_baseWrapper->GetChestRoomKeysAmount());
}

void KeysPanel::Show(int count) {
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        Object& key = Owner().Child(i);
        key.Get<Image>()->color = i < count ? _enableColor : _disableColor;
        const Ref<Animator> animator = key.Get<Animator>();
        // Going from 3 keys to 2, only the child with i = 2 differs and is animated.
        if (animator && (i < count) != (i < _activeKeysCount)) animator->SetTrigger("Change");
    }
    _activeKeysCount = count;
}

}  // namespace bv
