/*
 * Dresses the hero by switching scene objects on and off. A call on `ScriptableObjectReceiver`
 * looks up the hero, whose `CustomGameState` picks the kind of skin and passes the index to that
 * skin's `PlayerSkinController`. Only the kind is stored here, and `OnStart` restores it.
 */
#include "progression/character_shop/hero_skin.h"

#include <stdexcept>

#include "engine/scene/find.h"
#include "platform/storage/preferences.h"

namespace bv {
namespace {

constexpr int kScreenLayer = 5;

}  // namespace

void PlayerSkinController::UpdatePlayerSkin(const Pieces& objects) {
    for (const Ref<Object>& object : objects) object->SetActive(false);
}

Ref<Object> PlayerSkinController::ShowOnly(const Pieces& pieces, int index) {
    // Looked up before anything is hidden, so a bad index throws and leaves the current look
    // intact.
    const Ref<Object>& chosen = pieces.at(index);
    UpdatePlayerSkin(pieces);
    return chosen->SetActive(true);
}

void CustomGameState::OnStart() {
    EnableTargetSkin(Prefs().GetInt(CurrentSkinPrefs, kDefaultSkin));
}

// Only switches a skin on, and ignores other numbers; `Wear` also switches the other skin off.
void CustomGameState::EnableTargetSkin(int index) {
    if (index == kExclusiveSkin) EnableExclusiveController(true);
    if (index == kDefaultSkin) EnableDefaultController(true);
}

PlayerSkinController& CustomGameState::Wear(int kind) {
    EnableDefaultController(kind == kDefaultSkin);
    EnableExclusiveController(kind == kExclusiveSkin);
    const auto controller =
        (kind == kDefaultSkin ? defaultPlayerSkin : exclusivePlayerSkin)->Get<PlayerSkinController>();
    // Thrown after the skins have been switched, so the new kind is already showing.
    if (!controller) throw std::invalid_argument("modelController");
    return *controller;
}

void CustomGameState::ChangeChildLayout() {
    // Goes by position: the two skins must be the first two children of this object.
    for (const int skin : {0, 1}) {
        for (const Ref<Object>& piece : Owner().Child(skin).Children()) piece->SetLayer(kScreenLayer);
    }
}

void ScriptableObjectReceiver::UpdatePlayerHatComponent(int index) {
    if (const auto hero = GetGameState()) hero->UpdatePlayerHatComponent(index);
    // Stored even when no hero is found, so one that starts later shows the right kind.
    Prefs().SetInt(CurrentSkinPrefs, CustomGameState::kDefaultSkin);
}

void ScriptableObjectReceiver::UpdatePlayerHeadComponent(int index) {
    if (const auto hero = GetGameState()) hero->UpdatePlayerHeadComponent(index);
    Prefs().SetInt(CurrentSkinPrefs, CustomGameState::kDefaultSkin);
}

void ScriptableObjectReceiver::UpdatePlayerBodyComponent(int index) {
    if (const auto hero = GetGameState()) hero->UpdatePlayerBodyComponent(index);
    Prefs().SetInt(CurrentSkinPrefs, CustomGameState::kDefaultSkin);
}

void ScriptableObjectReceiver::UpdatePlayerExclusiveComponent(int index) {
    if (const auto hero = GetGameState()) hero->UpdatePlayerExclusiveComponent(index);
    Prefs().SetInt(CurrentSkinPrefs, CustomGameState::kExclusiveSkin);
}

Ref<CustomGameState> ScriptableObjectReceiver::GetGameState() const {
    const Ref<Object> hero = FindByName(SkinControllerName);
    return hero ? hero->Get<CustomGameState>() : nullptr;
}

}  // namespace bv
