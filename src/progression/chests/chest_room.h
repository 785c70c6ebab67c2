#pragma once

#include "engine/ui/controls.h"
#include "progression/chests/chest_prize.h"
#include "screens/framework/base_screen_controller.h"

namespace bv {

class IPrizeLogic;
class KeysPanel;
class SmallChest;

/// Nine chests, a key for each. All hold crystals, but one of the openings gives the room's prize instead.
class ChestRoom final : public BaseScreenController, public ChestPrizeChoice {
public:
    static constexpr float ScaleMultiplier = 1.1f;  // of the prize on show, against the one in a chest

    std::vector<Ref<SmallChest>> _chests;
    glm::ivec2 _rangeOfCrystals;  // the upper bound is excluded
    Ref<Object> _startPreset, _noKeysPreset, _allOpenedPreset;
    Ref<Button> _getKeysButton, _noThanksButton, _nextButton;
    Ref<Object> _prizePoint;  // its parent is hidden when there is no prize

    void DetermineStatus();
    /// Whether a chest can be opened for a video.
    void UpdateInternetAccess(bool active);
    /// For a chest that opens: takes a key, if there is one, and tells whether the prize is inside.
    bool UnlockPrize();
    void RestoreKeys();
    void GetMoreKeysCliced();
    /// Leaves the room.
    void SetPostAction();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void FillChests();

    Ref<KeysPanel> _keysPanel;
    Ref<IPrizeLogic> _prizeLogic;
    ProductRef _prize;
    bool _internetAccess = false;
    int _totalUnlock = 0;
};

/// While it is enabled, the room's chests can be opened for a video.
class AdsAnnunciator final : public Component {
public:
    Ref<ChestRoom> _chestRoom;

private:
    void OnEnable() override { _chestRoom->UpdateInternetAccess(true); }
    void OnDisable() override;
};

class RotateChestLight final : public Component {
    void OnStep() override { Owner().Rotate({0, 0, 1}); }
};

}  // namespace bv
