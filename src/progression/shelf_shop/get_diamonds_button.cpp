/*
 * Pays crystals for watched videos and keeps the button that offers them up to date. While the
 * button is enabled, a routine polls once a second whether a video can be shown. A tap asks for
 * the video, and the payment waits for its callback, which changes the balance, stores the click
 * count and works out the next reward from it. The shop is refreshed last, since its prices are
 * compared with the new balance.
 */
#include "progression/shelf_shop/get_diamonds_button.h"

#include "engine/scene/find.h"
#include "platform/device/device.h"
#include "progression/catalogue/shop_wrapper.h"
#include "progression/shelf_shop/shop_pager.h"
#include "screens/effects/changeable_number.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

namespace bv {

bool VideoOnOffer() {
    return Use<Device>().InternetReachable() && FindOn<IAdsManagerView>("AdsManager")->RewardedIsLoaded();
}

// The wrapper is handed the change and not a total, so a reward comes in as a positive delta and a
// price as a negative one.
void ChangeBalance(IBaseGameWrapper& state, int delta) {
    state.SetCurrencyAmount(delta);
    FindOnTagged<DynamicChangeableNumber>("GlobalDiamonds")->SetDeltaNumber(0, 1, delta, false);
}

// With costs of 10, 20 and 30, 0 clicks give 10, while 2 and 7 clicks both give 30. A negative
// count is read as 0, and an empty table makes `at` throw.
int PrizeDiamondsController::DiamondsToGet(int clicksNumber) const {
    return costs.at(std::min<std::size_t>(std::max(clicksNumber, 0), costs.size() - 1));
}

void DiamondsForVideoButton::OnEnable() {
    BaseScreenController::OnEnable();
    _buttonComponent = Owner().Get<Button>();
    _textNumber = GetElement(TextNumberName, true)->Get<TextGraphic>();
    _adsOnImage = GetElement(AdsOnImageName, true);
    _adsOffImage = GetElement(AdsOffImageName, true);
    _buttonComponent->onClick.Listen(*this, [this] { GetDiamondsButtonClicked(); });
    UpdateReward();
    Run(Poll());
}

void DiamondsForVideoButton::OnDisable() {
    StopRoutines();
    if (_buttonComponent) _buttonComponent->onClick.Clear();
}

Routine DiamondsForVideoButton::Poll() {
    for (;;) {
        const bool offered = VideoOnOffer();
        _buttonComponent->interactable = offered;
        _adsOnImage->SetActive(offered);
        _adsOffImage->SetActive(!offered);
        _textNumber->color = offered ? textNumberActive : textNumberNotActive;
        co_await Seconds(1);
    }
}

// Without a controller the amount already in the field stays, and only the label is rewritten.
void DiamondsForVideoButton::UpdateReward() {
    if (_diamondsToGetController) {
        const int clicks = ShopWrapper::GetGetDiamondsButtonClicksNumber();
        _diamondNumberToGet = _diamondsToGetController->Get<IDiamondsToGet>()->DiamondsToGet(clicks);
    }
    _textNumber->text = "+" + std::to_string(_diamondNumberToGet);
}

void DiamondsForVideoButton::GetDiamondsButtonClicked() {
    // Off at once, as the next poll can be up to a second away.
    _buttonComponent->interactable = false;
    FindByType<AnalyticsManager>()->GetMoreCrystalsClicked();
    FindOn<IAdsManagerView>("AdsManager")->ShowRewarded(Placement(), WhileAlive([this] { RewardedShown(); }));
}

void DiamondsForVideoButton::RewardedShown() {
    _buttonComponent->interactable = true;
    // Pays the amount worked out earlier, the one on the label. UpdateReward must come after the
    // count is stored, or the label would repeat the old step.
    ChangeBalance(*_baseWrapper, _diamondNumberToGet);
    FindByType<AnalyticsManager>()->MoreCrystalsReceived(_diamondNumberToGet);
    ShopWrapper::SetGetDiamondsButtonClicksNumber();
    UpdateReward();
    // A video can outlast the shop, which then catches up when it opens.
    if (!ActiveAndEnabled()) return;
    RefreshShop();
    onRewarded();
}

void GetDiamondsButton::RefreshShop() {
    FindByType<ShelfMark>()->UpdateActiveShelf();
}

}  // namespace bv
