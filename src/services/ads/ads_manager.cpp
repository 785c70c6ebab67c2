/*
 * Gives the scene one component to ask for ads, and hands each request to a presenter that does
 * the work. The presenter is made on waking, starts listening to the ad events on start, and stops
 * when the component is disabled. A second component starts the ad service itself with its key.
 */
#include "services/ads/ads_manager.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "platform/backends/ad_mediation.h"
#include "services/ads/ads_presenters.h"
#include "services/analytics/analytics_manager.h"
#include "services/diagnostics/utils.h"

namespace bv {

void AdsManager::OnWake() {
    // The flag is read only here, so it has to be set before the object wakes; a later change does
    // not swap the presenter.
    _presenter = noAdsBuild ? MakeNoAdsManagerPresenter() : MakeAdsManagerPresenter(*this);
}

void AdsManager::OnStart() {
    Presenter().StartListen(FindOn<AnalyticsManager>("AnalyticsManager"));
}

void AdsManager::OnDisable() {
    Presenter().OnDisabled();
}

void AdsManager::OnApplicationPause(bool paused) {
    // Goes straight to the service and not through the presenter, so it is passed on whatever kind
    // of presenter was chosen.
    Use<AdMediation>().OnApplicationPause(paused);
}

IAdsManagerPresenter& AdsManager::Presenter() const {
    // A call that comes before `OnWake` ends in this error rather than in a null dereference.
    if (!_presenter) Throw<std::logic_error>("AdsManager is used before its object has been activated");
    return *_presenter;
}

bool AdsManager::IsShowingInterstitialAd() const {
    return Presenter().IsShowingInterstitialAd();
}

bool AdsManager::InterstitialIsLoaded() const {
    return Presenter().InterstitialIsLoaded();
}

bool AdsManager::RewardedIsLoaded() const {
    return Presenter().RewardedIsLoaded();
}

void AdsManager::ShowBanner() {
    Presenter().ShowBanner();
}

void AdsManager::DisplayBanner() {
    Presenter().DisplayBanner();
}

void AdsManager::HideBanner() {
    Presenter().HideBanner();
}

void AdsManager::DestroyBanner() {
    Presenter().DestroyBanner();
}

void AdsManager::LoadInterstitial() {
    Presenter().LoadInterstitial();
}

void AdsManager::ShowInterstitial(std::string_view adName, Action action) {
    Presenter().ShowInterstitial(adName, std::move(action));
}

void AdsManager::ShowRewarded(std::string_view adName, Action action) {
    Presenter().ShowRewarded(adName, std::move(action));
}

void AdsManager::ShowRewardedReverse(std::string_view adName, Action action) {
    Presenter().ShowRewardedReverse(adName, std::move(action));
}

void AdsInitialize::SetMediationProductionKey(std::string key) {
    if (key.empty()) Utils::Crash();
    _mediationProductionKey = std::move(key);
}

void AdsInitialize::OnStart() {
    // The key must have been set by now, as it is read once, here. The callbacks are switched on
    // before `Init`, so the setting is in place when the service starts up.
    AdMediation& mediation = Use<AdMediation>();
    mediation.EnableClientSideRewardCallbacks();
    mediation.ValidateIntegration();
    mediation.Init(_mediationProductionKey, {"rewardedvideo", "interstitial", "banner"});
}

}  // namespace bv
