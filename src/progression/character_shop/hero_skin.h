#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bv {

/// Shows one piece out of each of its lists. A number outside its list throws.
class PlayerSkinController final : public Component {
public:
    using Pieces = std::vector<Ref<Object>>;

    Pieces hats, heads, bodies, exclusiveSkins;

    void SetCurrentHatObject(int index) { _currentHatObject = ShowOnly(hats, index); }
    void SetCurrentHeadObject(int index) { _currentHeadObject = ShowOnly(heads, index); }
    void SetCurrentBodyObject(int index) { _currentBodyObject = ShowOnly(bodies, index); }
    void SetCurrentExclusiveObject(int index) { _exclusiveSkin = ShowOnly(exclusiveSkins, index); }
    /// Hides them all.
    static void UpdatePlayerSkin(const Pieces& objects);

private:
    static Ref<Object> ShowOnly(const Pieces& pieces, int index);

    Ref<Object> _currentHatObject, _currentHeadObject, _currentBodyObject, _exclusiveSkin;
};

/// The hero's look: a hat, a head and a body, or an exclusive skin in place of all three. It is on the object that
/// has `ScriptableObjectReceiver::SkinControllerName` as both name and tag, which previews clone.
class CustomGameState final : public Component {
public:
    static constexpr const char* CurrentSkinPrefs = "CurrentPlayerSkinType";
    static constexpr int kDefaultSkin = 0, kExclusiveSkin = 1;

    Ref<Object> defaultPlayerSkin, exclusivePlayerSkin;  // each with a `PlayerSkinController`

    void EnableTargetSkin(int index);
    void EnableDefaultController(bool state) { defaultPlayerSkin->SetActive(state); }
    void EnableExclusiveController(bool state) { exclusivePlayerSkin->SetActive(state); }

    void UpdatePlayerHatComponent(int index) { Wear(kDefaultSkin).SetCurrentHatObject(index); }
    void UpdatePlayerHeadComponent(int index) { Wear(kDefaultSkin).SetCurrentHeadObject(index); }
    void UpdatePlayerBodyComponent(int index) { Wear(kDefaultSkin).SetCurrentBodyObject(index); }
    void UpdatePlayerExclusiveComponent(int index) { Wear(kExclusiveSkin).SetCurrentExclusiveObject(index); }

    /// Moves the pieces to the screens' layer, for a preview.
    void ChangeChildLayout();

private:
    void OnStart() override;
    PlayerSkinController& Wear(int kind);
};

/// What the catalogue's products call to dress the hero. It remembers which kind of skin he wears.
class ScriptableObjectReceiver final : public Component {
public:
    static constexpr const char* CurrentSkinPrefs = CustomGameState::CurrentSkinPrefs;
    static constexpr const char* SkinControllerName = "PlayerSkin";

    void UpdatePlayerHatComponent(int index);
    void UpdatePlayerHeadComponent(int index);
    void UpdatePlayerBodyComponent(int index);
    void UpdatePlayerExclusiveComponent(int index);
    /// Empty while the hero is not shown.
    Ref<CustomGameState> GetGameState() const;
};

}  // namespace bv
