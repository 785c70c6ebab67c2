/*
 * Runs the store of offers. Each offer draws its item at the start, and can then be taken for
 * crystals, for a video, or for a video from the pop-up that opens when the crystals fall short.
 * All three ways end in the offer's Complete, which grants the item and has the store's buy
 * buttons weigh their prices against the balance again. The charge and the reports are made by the
 * buttons and the pop-up, not by Complete.
 */
#include "progression/native_shop/offers.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "services/analytics/analytics_manager.h"
#include "services/config/morvenex_config.h"

namespace bv {

using namespace native_shop;

void NativeShopDefaultState::UpdateButtonStatus() {
    for (const Ref<NativeShopDefaultButton>& button : nativeShopButtons) button->SetButtonStatus();
}

void NativeShopDefaultState::DisableAllGreenFrames() {
    for (const Ref<Object>& frame : greenFrames) frame->SetActive(false);
}

void NativeShopProductPreView::OnStart() {
    const std::vector<ProductRef> availableProducts = Unowned(&Product::_groupId, targetGroupId);
    // With nothing left, currentProduct stays null, so the buttons that would use it have to go.
    if (availableProducts.empty()) {
        completedGroupMark->SetActive(true);
        for (const Ref<Object>& button : unlockProductButton) button->SetActive(false);
        return;
    }
    currentProduct = Random().Pick(availableProducts);
    PlaceModel(*currentProduct, *spawnProductModelPoint);
}

void NativeShopProductPreView::Complete() {
    // A second tap may have asked for a second video before the first one opened.
    if (completedMark->ActiveSelf()) return;
    Grant(*currentProduct);
    NativeShopDefaultState& store = *Owner().GetInParent<NativeShopDefaultState>();
    // The other frames go first, so that the item just taken is the one left framed.
    store.DisableAllGreenFrames();
    store.UpdateButtonStatus();
    store.Owner().Get<AudioSource>()->PlayOneShot(productBoughtSound);
    greenFrame->SetActive(true);
    completedMark->SetActive(true);
    for (const Ref<Object>& button : unlockProductButton) button->SetActive(false);
}

void NativeShopDefaultButton::OnStart() {
    // SetButtonStatus compares the balance with this, so it has to be known first.
    _currentProductCost = Catalogue().GetCost(Offer().targetGroupId);
    SetButtonStatus();
    costText->text = std::to_string(_currentProductCost);
}

void NativeShopDefaultButton::SetButtonStatus() {
    // With the pop-up on, the button is left pressable, since a press without enough crystals is
    // what opens it.
    if (!ActiveAndEnabled() || MorvenexRemoteConfigFactory::Create()->NativeShopPopUpEnabled() != 0) return;
    Owner().Get<Button>()->interactable = _baseWrapper->GetCurrencyAmount() >= _currentProductCost;
}

void NativeShopDefaultButton::GetTargetProduct() {
    AnalyticsManager& analytics = *FindByType<AnalyticsManager>();
    const ProductRef product = Offer().CurrentProduct();
    if (_baseWrapper->GetCurrencyAmount() < _currentProductCost) {
        analytics.NativeShopPopUpShown(_baseWrapper->GetCurrentLevel());
        return Owner().GetInParent<NativeShopMonoBehaviour>()->EnableNativeShopRewardWindow(product, *this);
    }
    // Paid before Complete, which rates the buttons by the balance: 500 crystals less 300 leaves
    // 200, and without the pop-up another offer at 300 is then disabled.
    AddCrystals(-_currentProductCost);
    analytics.UnlockClicked(product->Object3D().name, _currentProductCost, "crystal");
    ReportApplied(*product);
    Offer().Complete();
}

void NativeShopRewardButton::GetTargetProduct() {
    const Ref<NativeShopProductPreView> offer = Owner().Parent()->Get<NativeShopProductPreView>();
    FindByType<AnalyticsManager>()->UnlockClicked(offer->CurrentProduct()->Object3D().name, 0, "reward");
    ScenManager()->AdsManager()->ShowRewarded("shop_kpvo", WhileAlive([offer] {
                                                  ReportApplied(*offer->CurrentProduct());
                                                  offer->Complete();
                                              }));
}

void NativeShopRewardProductWindow::InitialCurrentProductInfo(const ProductRef& product,
                                                              NativeShopDefaultButton& button) {
    _currentProduct = product;
    _nativeShopDefaultButton = button;
    // The window is reused, and a flag left from the last closing would block GetProduct.
    _closing = false;
    // The new model is placed before the previous one is destroyed. On the first opening there is
    // no previous one.
    DestroyNow(std::exchange(_newProductModel, PlaceModel(*product, *productModelSpawn)));
}

void NativeShopRewardProductWindow::GetProduct() {
    if (_closing) return;
    const std::string id = std::to_string(_currentProduct->Id());
    FindByType<AnalyticsManager>()->UnlockClicked(id, 0, "Reward");
    // The id and the button are copied into the callback, so the video pays for the offer it was
    // started for, even if the window has since been given another.
    ScenManager()->AdsManager()->ShowRewarded("", WhileAlive([this, id, button = _nativeShopDefaultButton] {
                                                  button->Offer().Complete();
                                                  FindByType<AnalyticsManager>()->NewItemApplied(
                                                      _baseWrapper->GetCurrentLevel(), id);
                                                  CloseRewardWindow();
                                              }));
}

void NativeShopRewardProductWindow::CloseRewardWindow() {
    // Closing may be asked for more than once, but the trigger is set only for the first.
    if (!std::exchange(_closing, true)) Owner().Get<Animator>()->SetTrigger(kCloseTrigger);
}

}  // namespace bv
