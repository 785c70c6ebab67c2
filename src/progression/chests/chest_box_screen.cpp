/*
 * Shows one chest, whose prize is settled on start, before the player touches anything. OnStart
 * keeps either an item or a number of crystals, and the same choice is later shown, paid and
 * reported. The free button opens the chest directly, while the prize button goes through a
 * rewarded video whose callback ends in the same OpenChestBox. Opening and paying have separate
 * flags, so the daily-bonus variant can pay on start and open later without paying twice.
 */
#include "progression/chests/chest_box_screen.h"

#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "platform/device/device.h"
#include "screens/effects/changeable_number.h"
#include "services/analytics/analytics_manager.h"

namespace bv {
namespace {

constexpr float kPrizeSize = 250;
constexpr float kOpensByItselfAfter = 2;  // seconds
constexpr float kCountsAfter = 1.5f;      // seconds from the opening until the crystals have been seen

}  // namespace

void ChestBoxScreen::OnEnable() {
    BaseScreenController::OnEnable();
    _openForFreeButton->onClick.Listen(*this, [this] { OpenChestBox(); });
    _getPrizeButton->onClick.Listen(*this, [this] { GetPrizeClicked(); });
    _nextButton->onClick.Listen(*this, [this] { NextClicked(); });
    _noThanksButton->onClick.Listen(*this, [this] { NextClicked(); });
}

void ChestBoxScreen::OnDisable() {
    for (const Ref<Button>& button : {_openForFreeButton, _getPrizeButton, _nextButton, _noThanksButton}) {
        if (button) button->onClick.Forget(*this);
    }
}

void ChestBoxScreen::OnStart() {
    _adsOnImage = _getPrizeButton->Owner().FindChild(AdsOnImageName);
    _adsOffImage = _getPrizeButton->Owner().FindChild(AdsOffImageName);
    _container = FindByType<ProductsContainer>();
    _analitics = FindByType<AnalyticsManager>();
    _analitics->ChestBoxShown(_baseWrapper->GetCurrentLevel());
    PlacePrize();
    Run(UpdateButtonState());
    (OpenForFree() ? _openForFreePreset : _openForAdPreset)->SetActive(true);
}

void ChestBoxScreen::PlacePrize() {
    _prize = ChoosePrize(*_container);
    if (_prize) {
        ShowPrize(*_prize, *_prizePoint, kPrizeSize, Owner().Layer());
        return;
    }
    // Reached only when no item is left to win. A range of (10, 20) gives 10 to 19 crystals.
    _prizeDiamondsCount = Random().Range(_diamondsRange.x, _diamondsRange.y);
    _diamondPrizeText->text = std::to_string(_prizeDiamondsCount);
    _diamondPrizeText->Owner().SetParent(_prizePoint, false).SetLocalPosition({}).SetActive(true);
}

// Asks again every second, because a video may finish loading or the connection may drop while the
// screen is up.
Routine ChestBoxScreen::UpdateButtonState() {
    while (true) {
        const bool usable = _testMode || VideoAvailable();
        _getPrizeButton->interactable = usable;
        _adsOnImage->SetActive(usable);
        _adsOffImage->SetActive(!usable);
        co_await Seconds(1);
    }
}

bool ChestBoxScreen::VideoAvailable() const {
    return Use<Device>().InternetReachable() && ScenManager()->AdsManager()->RewardedIsLoaded();
}

void ChestBoxScreen::GetPrizeClicked() {
    // The click itself opens nothing: the chest waits for the callback.
    ScenManager()->AdsManager()->ShowRewarded("gift_kpvo", WhileAlive([this] { OpenChestBox(); }));
}

void ChestBoxScreen::OpenChestBox() {
    // A second tap, or the timer of the daily chest after the player has already opened it, ends
    // here.
    if (std::exchange(_opened, true)) return;
    _openClickedPreset->SetActive(true);
    _openForAdPreset->SetActive(false);
    _openForFreePreset->SetActive(false);
    _animator->SetTrigger("Open");
    // Does nothing for the daily chest, which has paid in OnStart.
    Pay();
    ReportOpening(_prize ? PrizeName(*_prize) : std::to_string(_prizeDiamondsCount));
    if (_prize) return;
    _crystalsInChest->SetActive(true);  // the shut lid hides it until the chest opens
    FindOnTagged<DynamicChangeableNumber>("GlobalDiamonds")
        ->SetDeltaNumber(kCountsAfter, 0.5f, _prizeDiamondsCount, false);
}

void ChestBoxScreen::Pay() {
    if (std::exchange(_paid, true)) return;
    if (_prize) {
        GrantPrize(*_prize, *_container);
    } else {
        _baseWrapper->SetCurrencyAmount(_prizeDiamondsCount);
    }
}

void ChestBoxScreen::ReportOpening(const std::string& prizeName) {
    _analitics->ChestBoxOpened(_baseWrapper->GetCurrentLevel(), prizeName);
    if (_prize) _analitics->NewItemApplied(_baseWrapper->GetCurrentLevel(), prizeName);
}

void ChestBoxScreen::NextClicked() {
    // With two keys the level is reloaded, with three the chest room comes first.
    if (SetChestRoomAfter()) {
        _levelLoader->ReloadScene("activity_fail");
    } else {
        ScenManager()->ShowChestRoom();
    }
}

bool ChestBoxScreen::SetChestRoomAfter() const {
    return _baseWrapper->GetChestRoomKeysAmount() < kChestRoomKeys;
}

void CustomChestBoxScreen::OnStart() {
    // Has to come first: it draws the prize and finds the catalogue that Pay needs.
    ChestBoxScreen::OnStart();
    // The bonus has been claimed already: it must not be lost if the game ends before the lid opens.
    Pay();
    After(kOpensByItselfAfter, [this] { OpenChestBox(); });
}

// Unlike the base class, does not ask for a connection: a loaded video is enough.
bool CustomChestBoxScreen::VideoAvailable() const {
    return ScenManager()->AdsManager()->RewardedIsLoaded();
}

void CustomChestBoxScreen::ReportOpening(const std::string& prizeName) {
    ChestBoxScreen::ReportOpening(prizeName);
    // The amount is 0 even when the prize is crystals, since their number then travels as the
    // name.
    _analitics->DailyBonusRewardReceived(0, prizeName);
}

}  // namespace bv
