/*
 * Runs a room of chests that share one stock of keys and at most one item. On start each chest is
 * given its crystals and, if something is left to win, that same item. Which opening yields it is
 * up to the IPrizeLogic component, asked in UnlockPrize, and not to which chest is tapped. When
 * the keys or the access to videos change, DetermineStatus sets the chests' buttons and the panel
 * again.
 */
#include "progression/chests/chest_room.h"

#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "progression/chests/chest_sounds.h"
#include "progression/chests/keys_panel.h"
#include "progression/chests/prize_logic.h"
#include "progression/chests/small_chest.h"
#include "services/analytics/analytics_manager.h"
#include "services/diagnostics/utils.h"

namespace bv {
namespace {

// The status is worked out before an opening is counted, so the ninth sees eight.
constexpr int kOpenedBeforeTheLast = 8;

}  // namespace

void ChestRoom::OnEnable() {
    BaseScreenController::OnEnable();
    _getKeysButton->onClick.Listen(*this, [this] { GetMoreKeysCliced(); });
    _noThanksButton->onClick.Listen(*this, [this] { SetPostAction(); });
    _nextButton->onClick.Listen(*this, [this] { SetPostAction(); });
}

void ChestRoom::OnDisable() {
    for (const Ref<Button>& button : {_getKeysButton, _noThanksButton, _nextButton}) {
        if (button) button->onClick.Forget(*this);
    }
}

void ChestRoom::OnStart() {
    Owner().Get<ISoundController>()->PlaySound(ChestRoomSoundController::ShowPanel, ChestRoomSoundEvents::kVolume);
    _keysPanel = Owner().GetInChildren<KeysPanel>();
    _prizeLogic = Owner().Get<IPrizeLogic>();
    if (!_prizeLogic) Utils::LogAndCrash("Component \"IPrizeLogic\" absent on  gameObject");
    FillChests();
    After(0.2f, [this] { DetermineStatus(); });
}

void ChestRoom::FillChests() {
    _prize = ChoosePrize(*FindByType<ProductsContainer>());
    if (_prize) {
        Object& model = ShowPrize(*_prize, *_prizePoint, SmallChest::kPrizeSize, Owner().Parent()->Layer());
        // The prize on show is 165 units across, 150 times 1.1.
        model.SetLocalScale(model.LocalScale() * ScaleMultiplier);
    } else {
        _prizePoint->Parent()->SetActive(false);
    }
    for (const Ref<SmallChest>& chest : _chests) {
        chest->SetDiamonds(Random().Range(_rangeOfCrystals.x, _rangeOfCrystals.y));
        if (_prize) chest->SetProduct(_prize);
    }
}

void ChestRoom::DetermineStatus() {
    const bool keys = _keysPanel->KeysAreAvailable(), allOpened = _totalUnlock >= kOpenedBeforeTheLast;
    // A chest that is already open ignores this.
    for (const Ref<SmallChest>& chest : _chests) chest->SetActiveButton(keys, _internetAccess);
    // The three conditions exclude each other and cover every case, so exactly one panel is
    // active.
    _startPreset->SetActive(keys && !allOpened);
    _noKeysPreset->SetActive(!keys && !allOpened);
    _allOpenedPreset->SetActive(allOpened);
}

void ChestRoom::UpdateInternetAccess(bool active) {
    // Kept even before the room has started, so that the first DetermineStatus finds it.
    _internetAccess = active;
    // Before the room has started there is nothing to update, and after it has closed no need.
    if (_keysPanel && Owner().ActiveInHierarchy()) DetermineStatus();
}

bool ChestRoom::UnlockPrize() {
    _keysPanel->UseKey();
    // Comes after UseKey, so that taking the last key turns the other chests to videos or shuts
    // them.
    DetermineStatus();
    ++_totalUnlock;
    // Without a prize the logic is not asked and its count stands still, which is harmless because
    // _prize does not change after FillChests.
    return _prize && _prizeLogic->IsPrize();
}

void ChestRoom::GetMoreKeysCliced() {
    FindByType<AnalyticsManager>()->GetMoreKeysClicked();
    ScenManager()->AdsManager()->ShowRewarded("box_kpvo", WhileAlive([this] { RestoreKeys(); }));
}

void ChestRoom::RestoreKeys() {
    _keysPanel->RestoreKeys();
    // The chests' buttons still reflect the lack of keys until this runs.
    DetermineStatus();
}

void ChestRoom::SetPostAction() {
    _levelLoader->ReloadScene("game_fail");
}

void AdsAnnunciator::OnDisable() {
    if (_chestRoom) _chestRoom->UpdateInternetAccess(false);
}

}  // namespace bv
