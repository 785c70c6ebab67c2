/*
 * Runs the reward cases. One case can be opened free, and the others for a video. Cases pay
 * crystals from a table until two have been opened, and the next gives the product drawn at the
 * start, or a fixed sum of crystals if there was none to draw. A shared count of opened cases
 * decides which it is, while counters kept in the preferences pick the amounts from the tables.
 * The final event of an opening refreshes all the cases.
 */
#include "progression/native_shop/reward_cases.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "engine/ui/label.h"
#include "platform/storage/preferences.h"
#include "progression/shelf_shop/get_diamonds_button.h"
#include "services/analytics/analytics_manager.h"

namespace bv {
namespace {

using namespace native_shop;

// Counts of 0 and 1 give crystals and 2 gives the best prize, which makes it the third case.
constexpr int kCasesBeforeBestPrize = 2;
constexpr const char* kPlacement = "dj_kpvo";

/// Gives the count as it was.
int CountOneMore(const char* key) {
    // A saved count below zero is taken as 0. A saved 4 is returned as 4 and stored as 5.
    const int count = std::max(Prefs().GetInt(key), 0);
    Prefs().SetInt(key, SaturatingAdd(count, 1));
    return count;
}

}  // namespace

void NativeShopRewardProductTitle::OnStart() {
    const std::vector<ProductRef> availableProducts = Unowned(&Product::_typeId, targetTypeId);
    crystalsCase->SetActive(availableProducts.empty());
    // currentProduct stays null, which OpenWithBestPrize takes as the sign to pay crystals.
    if (availableProducts.empty()) return;
    currentProduct = Random().Pick(availableProducts);
    PlaceModel(*currentProduct, *spawnProductModelPoint);
}

void NativeShopRewardProductsInfo::DisableFreeButtons() {
    for (const auto& each : Owner().GetAllInChildren<NativeShopRewardProductState>())
        each->freeButton->SetActive(false);
}

void NativeShopRewardProductsInfo::UpdateReceivedProducts() {
    for (const auto& each : Owner().GetAllInChildren<NativeShopRewardProductState>()) {
        each->caseHolder->SetTrigger("UpdateCasePositionTrigger");
        each->rewardButton->SetActive(!each->Opened());
    }
}

void NativeShopRewardProductState::FreeOpenCase() {
    // All the cases lose their free button, not just this one.
    Cases().DisableFreeButtons();
    // Opened before the report, which needs the amount found here.
    OpenWithCrystals(TotalPrizesReceived, *diamondsToGetController1);
    FindByType<AnalyticsManager>()->UnlockClicked(std::to_string(_diamondNumberToGet), 0, "free");
}

void NativeShopRewardProductState::GetTargetProduct() {
    const bool best = Cases().TotalCountReceivedProducts == kCasesBeforeBestPrize;
    const ProductRef prize = best ? nativeShopRewardProductTitle->CurrentProduct() : nullptr;
    FindByType<AnalyticsManager>()->UnlockClicked(
        prize ? prize->Object3D().name : std::to_string(_diamondNumberToGet), 0, "reward");
    // Used up before the video is asked for, so that a second tap cannot ask for another.
    rewardButton->Get<ScreensRewardButtonState>()->UseUp();
    IAdsManagerView& ads = *ScenManager()->AdsManager();
    if (best) return ads.ShowRewarded(kPlacement, WhileAlive([this] { OpenWithBestPrize(); }));
    ads.ShowRewardedReverse(
        kPlacement, WhileAlive([this] { OpenWithCrystals(TotalPrizesReceived2, *diamondsToGetController2); }));
}

void NativeShopRewardProductState::OpenWithCrystals(const char* counterKey, const Object& table) {
    // Free and video openings count under separate keys, so each works through its own table at
    // its own pace.
    GiveOutCrystals(table.Get<IDiamondsToGet>()->DiamondsToGet(CountOneMore(counterKey)));
    StartOpenCaseAnimation();
    ++Cases().TotalCountReceivedProducts;
}

void NativeShopRewardProductState::OpenWithBestPrize() {
    if (const ProductRef prize = nativeShopRewardProductTitle->CurrentProduct()) {
        PlaceModel(*prize, bestPrizeIcon->SetActive(true));
        ReportApplied(*prize);
        Grant(*prize);
    } else {
        // The sum is fixed, so the returned count goes unused, but the counter for video openings
        // still moves on.
        CountOneMore(TotalPrizesReceived2);
        GiveOutCrystals(fixedRewardCrystals);
    }
    StartOpenCaseAnimation();
    Cases().Owner().Get<AudioSource>()->PlayOneShot(productBoughtSound);
}

void NativeShopRewardProductState::GiveOutCrystals(int amount) {
    _diamondNumberToGet = amount;
    AddCrystals(amount);
    crystalsImage->SetActive(true).GetInChildren<TextGraphic>(Among::All)->text = std::to_string(amount);
    crystalsInCase->SetActive(true);
}

void NativeShopRewardProductState::StartOpenCaseAnimation() {
    _opened = true;
    currentCaseModel->SetTrigger("OpenCaseTrigger");
    rewardButton->SetActive(false);
    starsParticles->Play();
}

void NativeShopRewardProductState::CaseOpenFinalEvent() {
    // Cases not yet opened get their video button here, once this one has finished.
    Cases().UpdateReceivedProducts();
    checkMarkIcon->SetActive(true);
}

}  // namespace bv
