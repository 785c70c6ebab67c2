#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace bv {

class IAdsManagerPresenter;

/// Shows the ads that it is asked to show. An action may run long after the call, so wrap one that captures a
/// component in its `WhileAlive`.
class IAdsManagerView {
public:
    virtual ~IAdsManagerView() = default;

    /// From an interstitial's opening until it is clicked or closed.
    virtual bool IsShowingInterstitialAd() const = 0;
    virtual bool InterstitialIsLoaded() const = 0;
    virtual bool RewardedIsLoaded() const = 0;
    /// Loads a banner, which shows when it has loaded.
    virtual void ShowBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void LoadInterstitial() = 0;
    /// The action runs when the ad opens or fails to, or at once if none is ready. It does not wait for the close.
    virtual void ShowInterstitial(std::string_view adName, Action action) = 0;
    /// The action runs only if the reward was granted, when the video has closed and analytics have been told.
    virtual void ShowRewarded(std::string_view adName, Action action) = 0;
    /// The same, but the action runs before analytics are told.
    virtual void ShowRewardedReverse(std::string_view adName, Action action) = 0;
};

class AdsManager final : public Component, public IAdsManagerView {
public:
    /// A build without ads reports each as loaded, and completes each at once.
    bool noAdsBuild = false;

    bool IsShowingInterstitialAd() const override;
    bool InterstitialIsLoaded() const override;
    bool RewardedIsLoaded() const override;
    void ShowBanner() override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void LoadInterstitial() override;
    void ShowInterstitial(std::string_view adName, Action action) override;
    void ShowRewarded(std::string_view adName, Action action) override;
    void ShowRewardedReverse(std::string_view adName, Action action) override;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    IAdsManagerPresenter& Presenter() const;

    std::shared_ptr<IAdsManagerPresenter> _presenter;
};

/// Starts the ad service. The player's consent goes to `Use<AdMediation>().SetConsent` before this is activated.
class AdsInitialize final : public Component {
public:
    const std::string& MediationProductionKey() const { return _mediationProductionKey; }
    /// An empty key fails fast.
    void SetMediationProductionKey(std::string key);

private:
    void OnStart() override;

    std::string _mediationProductionKey;
};

}  // namespace bv
