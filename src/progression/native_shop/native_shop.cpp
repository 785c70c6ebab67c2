/*
 * Opens and closes the shop inside a level, and holds the helpers that its offers and reward cases
 * share. A visit runs through OpenNativeShop, Leave and EndLevel, and three flags let each of them
 * take effect once. Unowned finds what can still be offered, PlaceModel shows it, and Grant gives
 * it and starts the blade effect, while AddCrystals changes the balance. ScreensRewardButtonState
 * works by itself, polling for a video.
 */
#include "progression/native_shop/native_shop.h"

#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"
#include "progression/native_shop/offers.h"
#include "screens/effects/changeable_number.h"
#include "screens/result/level_stars.h"
#include "services/analytics/analytics_manager.h"
#include "services/diagnostics/utils.h"

namespace bv {

void NativeShopMonoBehaviour::OpenNativeShop(int targetShopType) {
    // A second call is dropped even if it asks for the other screen.
    if (_nativeShopOpened) return;
    nativeShopScreens.at(targetShopType)->SetActive(true);
    if (targetShopType > 1) {
        Utils::LogAndCrash(
            fmt::format("Invalid index. It must not go beyond the array : {}", nativeShopScreens.size()));
    }
    AnalyticsManager& analytics = *FindByType<AnalyticsManager>();
    const int level = Prefs().GetInt("Level");
    targetShopType == 0 ? analytics.NativeShopOpened(level) : analytics.NativeChestRoomOpened(level);
    _nativeShopOpened = true;
}

void NativeShopMonoBehaviour::EnableNativeShopRewardWindow(const ProductRef& currentProduct,
                                                           NativeShopDefaultButton& button) {
    nativeShopRewardWindow->SetActive(true).Get<NativeShopRewardProductWindow>()->InitialCurrentProductInfo(
        currentProduct, button);
}

void NativeShopMonoBehaviour::Leave(int nextShopSegment) {
    if (std::exchange(_left, true)) return;
    UpdateLastShopSegmentData(nextShopSegment);
    Owner().Parent()->Get<MorvenexScreensManager>()->HideNativeShopScreen();
}

void NativeShopMonoBehaviour::EndLevel() {
    // While the shop has not been left, the test stops before _ended is set, so an early call does
    // not use up the single ending.
    if (!_left || std::exchange(_ended, true)) return;
    SetTargetDiamonds();
    SendAnalyticsLevelFinish();
    Owner().Parent()->Get<MorvenexScreensManager>()->ShowFinalScreen();
}

void NativeShopMonoBehaviour::UpdateLastShopSegmentData(int currentShopSegment) {
    const bool bladesLeft = !native_shop::Unowned(&Product::_typeId, "blade-default").empty();
    Prefs().SetInt(LastLevelShopPrefs, Prefs().GetInt("Level"));
    // Segment 1 is the reward cases, as in OpenNativeShop.
    Prefs().SetInt("LastShopSegment", bladesLeft ? currentShopSegment : 1);
}

void NativeShopMonoBehaviour::SetTargetDiamonds() {
    Owner().Parent()->Get<MorvenexScreensManager>()->SetDiamondsToFinalScreen(kReward);
}

void NativeShopMonoBehaviour::SendAnalyticsLevelFinish() {
    FindByType<AnalyticsManager>()->LevelFinished(Prefs().GetInt("Level"),
                                                  ResultStarsWrapper::GetResultLevelStars(), "");
}

void ScreensRewardButtonState::UseUp() {
    // Without the flag, Poll would enable the button again on its next pass. The line below spares
    // the wait of up to a second for that pass.
    _usedUp = true;
    Owner().Get<Button>()->interactable = false;
}

Routine ScreensRewardButtonState::Poll() {
    while (true) {
        const bool available =
            Use<Device>().InternetReachable() && FindOn<IAdsManagerView>("AdsManager")->RewardedIsLoaded();
        adsOffImage->SetActive(!available);
        Owner().Get<Button>()->interactable = available && !_usedUp;
        co_await Seconds(1);
    }
}

ProductsContainer& native_shop::Catalogue() {
    return *FindOn<ProductsContainer>(ProductsContainer::kObjectName);
}

std::vector<ProductRef> native_shop::Unowned(std::string Product::*field, const std::string& value) {
    // A list of its own, so that erasing leaves the catalogue's alone.
    std::vector<ProductRef> products = Catalogue().Products();
    std::erase_if(products, [&](const ProductRef& each) {
        return (*each).*field != value || Catalogue().IsProductAvailable(*each);
    });
    return products;
}

Object& native_shop::PlaceModel(const Product& product, Object& spawnPoint) {
    // The product's scale and position are offsets: a scale of 20 gives 150, and a height of 10
    // puts the model 70 above where it was made.
    Object& model =
        Instantiate(product.Object3D(), {.parent = spawnPoint}).SetLocalScale(product.Object3DScale() + 130.f);
    return model.SetLocalPosition(model.LocalPosition() + product.Object3DPosition() + Vec3(0, 60, 0));
}

void native_shop::Grant(Product& product) {
    // Marked as owned first, so that a later Unowned leaves it out.
    Catalogue().SetBoughtProduct(product.GroupId(), product.Id(), 1);
    Catalogue().Equip(product);
    BeginPurchaseEffects();
}

void native_shop::AddCrystals(int amount) {
    // The counter and the balance get the same signed change: a purchase for 300 passes -300.
    FindOnTagged<DynamicChangeableNumber>("GlobalDiamonds")->SetDeltaNumber(0, 1, amount, false);
    FindByType<IBaseGameWrapper>()->SetCurrencyAmount(amount);
}

void native_shop::BeginPurchaseEffects() {
    Animator& portal = *FindOn<Animator>("MidPointDefaultStore");
    portal.Reset();
    portal.SetTrigger("StartPortalEffect");
}

void native_shop::ReportApplied(const Product& product) {
    // The level is reported one higher, so 7 goes out as 8, and the largest int stays as it is.
    FindByType<AnalyticsManager>()->NewItemApplied(SaturatingAdd(Prefs().GetInt("Level"), 1),
                                                   product.Object3D().name);
}

}  // namespace bv
