/*
 * Runs the shop's offers of a reward for a video. An exclusive cell's button counts finished
 * videos in the preferences under a key made for its product, and grants the skin when the count
 * reaches maxRewardCount. Polling once a second keeps the buttons in step with whether a video is
 * on offer.
 */
#include "progression/character_shop/video_offers.h"

#include <fmt/format.h>

#include "engine/scene/find.h"
#include "platform/storage/preferences.h"
#include "progression/character_shop/random_unlock.h"
#include "progression/character_shop/store_cells.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

namespace bv {

Routine CheckerNetwork::Poll() {
    for (;;) {
        Owner().FindChild(DiamondsForVideoButton::AdsOffImageName)->SetActive(!VideoOnOffer());
        co_await Seconds(1);
    }
}

void ExclusiveProductRewardButton::OnEnable() {
    // Needed before ShowCount, whose key contains the product id read through the model.
    _model = Owner().GetInParent<ExclusiveProductModel>();
    ShowCount();
    Run(Poll());
}

Routine ExclusiveProductRewardButton::Poll() {
    for (;;) {
        const bool offered = VideoOnOffer();
        adsOffImage->SetActive(!offered);
        Owner().Get<Button>()->interactable = offered;
        co_await Seconds(1);
    }
}

void ExclusiveProductRewardButton::ShowRewardVideo() {
    // Reports the number of the video about to be watched: 1 when none has been counted yet.
    FindByType<AnalyticsManager>()->GetExclusiveItemClicked(RewardCount() + 1, ProductId());
    FindOn<IAdsManagerView>("AdsManager")->ShowRewarded("skin", WhileAlive([this] { GiveReward(); }));
}

// With a maximum of 3, the first two videos just raise the count; the third grants the skin and
// sets the count back to 0.
void ExclusiveProductRewardButton::GiveReward() {
    IncreaseRewardCount();
    ShowCount();
    if (RewardCount() < maxRewardCount) return;
    _model->SetAvailableProduct();
    // SetAvailableProduct stops early when the shop is shut, before the refresh that would hide
    // the offer, so it is hidden here as well.
    _model->CheckAvailableProduct();
    ResetRewardCount();
    FindByType<AnalyticsManager>()->NewItemApplied(Prefs().GetInt("Level"), ProductId());
}

void ExclusiveProductRewardButton::IncreaseRewardCount() {
    Prefs().SetInt(_getRewardProductExclusivePrefs + ProductId(), RewardCount() + 1);
}

void ExclusiveProductRewardButton::ResetRewardCount() {
    Prefs().SetInt(_getRewardProductExclusivePrefs + ProductId(), 0);
}

void ExclusiveProductRewardButton::ShowCount() {
    rewardCountText->text = fmt::format("{}/{}", RewardCount(), maxRewardCount);
}

// Clamped on reading, so a stored 7 with a maximum of 3 counts as 3. maxRewardCount must not be
// negative.
int ExclusiveProductRewardButton::RewardCount() const {
    return std::clamp(Prefs().GetInt(_getRewardProductExclusivePrefs + ProductId()), 0, maxRewardCount);
}

std::string ExclusiveProductRewardButton::ProductId() const {
    return std::to_string(_model->GetCurrentProduct().Id());
}

void GetMoreDiamondsMonoBehaviour::RefreshShop() {
    FindByType<UnlockRandomProduct>()->CheckUnlockedProducts();
}

}  // namespace bv
