/*
 * Takes one chest of the room from its appearance to its payout. The room hands it crystals and
 * perhaps an item, and says whether a tap opens it with a key or after a video. Both ways end in
 * Open, which asks the room whether this opening wins and pays at once. The coroutines that follow
 * only show what has been paid.
 */
#include "progression/chests/small_chest.h"

#include <array>

#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "engine/ui/label.h"
#include "progression/chests/chest_room.h"
#include "screens/effects/changeable_number.h"
#include "screens/effects/diamond_flight.h"
#include "screens/framework/screen_layout.h"
#include "services/analytics/analytics_manager.h"

namespace bv {
namespace {

constexpr float kOpeningTime = 1;  // seconds until what is inside shows
constexpr int kFlyingCrystals = 10;

}  // namespace

void SmallChest::OnEnable() {
    BaseScreenController::OnEnable();
    // SetDiamonds and SetProduct use the objects found here, so the chest must be enabled before
    // the room fills it.
    _chestObject = Owner().FindChild(ChestHeadObjectName);
    _chestAnimator = _chestObject->Get<Animator>();
    _chestButton = Owner().Get<Button>();
    _chestOutLine = Owner().Get<Image>();
    _adsImage = Owner().FindChild(ChestAdsPlayImage);
    _chestDiamondsObject = GetElement(ChestDiamondsObjectName, false);
    _chestProductObject = Owner().FindChild(ChestProductObject);

    _chestOutLine->SetEnabled(false);
    _chestObject->SetActive(false);
    _chestButton->onClick.Listen(*this, [this] { ChestClicked(); });
    Run(AppearAndFidget());
}

void SmallChest::OnDisable() {
    if (_chestButton) _chestButton->onClick.Forget(*this);
}

Routine SmallChest::AppearAndFidget() {
    static constexpr std::array kMoves{MoveTrigger1, MoveTrigger2, MoveTrigger3};
    // The chests appear one after another: number 4 waits 0.4 seconds.
    co_await Seconds(_chestNumber * 0.1f);
    _chestObject->SetActive(true);
    while (!_chestOpened) {
        co_await Seconds(EffectsRandom().Range(1.5f, 3.f));
        _chestAnimator->SetTrigger(EffectsRandom().Pick(kMoves));
    }
}

void SmallChest::SetDiamonds(int diamondCount) {
    _diamonds = diamondCount;
    _chestDiamondsObject->FindChild(ChestSpawnPointName)->Get<TextGraphic>()->text = std::to_string(diamondCount);
}

void SmallChest::SetProduct(const ProductRef& product) {
    _prizeProduct = product;
    ShowPrize(*product, *_chestProductObject->FindChild(ChestSpawnPointName), kPrizeSize, UIScreensLayer::kLayer);
}

void SmallChest::SetActiveButton(bool availableByKey, bool availableByAds) {
    // The room calls this for its chests after every opening, and an open one must not get its
    // button back.
    if (_chestOpened) return;
    _chestButton->interactable = availableByKey || availableByAds;
    // A key goes before a video: with both at hand, the tap spends the key.
    _willOpenByAds = availableByAds && !availableByKey;
    _adsImage->SetActive(_willOpenByAds);
}

void SmallChest::ChestClicked() {
    if (!WillOpenByAds()) return Open();
    FindByType<AnalyticsManager>()->RewardedChestBoxClicked(_baseWrapper->GetCurrentLevel());
    ScenManager()->AdsManager()->ShowRewarded("gift_kpvo", WhileAlive([this] { Open(); }));
}

void SmallChest::Open() {
    // Has to be set before UnlockPrize, which comes back to this chest through DetermineStatus and
    // SetActiveButton and would otherwise make the button usable again.
    if (std::exchange(_chestOpened, true)) return;
    _chestOutLine->SetEnabled(true);
    _chestButton->interactable = false;
    _adsImage->SetActive(false);
    _chestObject->SetActive(true);  // a quick finger may come before the chest's turn to appear
    _chestAnimator->SetTrigger(OpenTrigger);

    // Call it once for each opening, since it spends a key and moves the count towards the prize.
    // It returns true only if the room has a prize, and the room has then given that same item to
    // its chests, so _prizeProduct is set.
    if (Owner().GetInParent<ChestRoom>()->UnlockPrize()) {
        GrantPrize(*_prizeProduct, *FindByType<ProductsContainer>());
        FindByType<AnalyticsManager>()->NewItemApplied(_baseWrapper->GetCurrentLevel(), PrizeName(*_prizeProduct));
        Run(ShowProduct());
    } else {
        _baseWrapper->SetCurrencyAmount(_diamonds);
        _crystalsInChest->SetActive(true);  // the shut lid hides it until the chest opens
        Run(ShowDiamonds());
    }
}

Routine SmallChest::ShowProduct() {
    co_await Seconds(kOpeningTime);
    _chestProductObject->SetActive(true);
}

Routine SmallChest::ShowDiamonds() {
    co_await Seconds(kOpeningTime);
    _chestDiamondsObject->SetActive(true);
    // Ten crystals fly whatever the amount is. The counter below is given the real one.
    _diamondFlightManager->SetDiamonds(kFlyingCrystals);
    _diamondFlightManager->SetDiamondsPosition(_chestDiamondsObject->FindChild(ChestSpawnPointName)->Position());
    co_await Seconds(0.5f);
    _diamondFlightManager->RunDiamondsFromPoint({}, 0.04f, 0.3f, false, 100, 200, -500);
    co_await Seconds(0.5f);
    const Ref<DynamicChangeableNumber> counter = FindOnTagged<DynamicChangeableNumber>("GlobalDiamonds");
    // The second flight, half a second after the first, heads for the counter's position.
    _diamondFlightManager->RunDiamondsFromPoint(counter->Owner().Position(), 0.13f, 0.3f, true);
    counter->SetDeltaNumber(0.5f, 0.3f, _diamonds, false);
}

}  // namespace bv
