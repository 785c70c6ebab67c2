#pragma once

#include "services/ads/ads_manager.h"

namespace bv {

class AnalyticsManager;

/// What does the work of the `AdsManager`.
class IAdsManagerPresenter : public IAdsManagerView {
public:
    virtual void StartListen(Ref<AnalyticsManager> analytics) = 0;
    /// Ends the listening for good.
    virtual void OnDisabled() = 0;
};

/// Drives the ad service. Its subscriptions end with the view.
std::shared_ptr<IAdsManagerPresenter> MakeAdsManagerPresenter(AdsManager& view);
std::shared_ptr<IAdsManagerPresenter> MakeNoAdsManagerPresenter();

}  // namespace bv
