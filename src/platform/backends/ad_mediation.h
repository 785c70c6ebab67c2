#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/locator.h"

namespace bv {

struct AdError {
    int code;
    std::string description;
};

struct AdPlacement {
    int rewardAmount;
    std::string rewardName, placementName;
};

/// The service that fills the game's ad slots. Its events come on the main thread, never inside the call that
/// caused them.
class AdMediation {
public:
    static constexpr float kBannerWidth = 320, kBannerHeight = 50;  // density-independent points

    struct {
        Event<> loaded, clicked, screenPresented, screenDismissed, leftApplication;
        Event<const AdError&> loadFailed;
    } banner;

    struct {
        Event<> ready, opened, showSucceeded, clicked, closed;
        Event<const AdError&> loadFailed, showFailed;
    } interstitial;

    struct {
        Event<> opened, started, ended, closed;
        Event<bool> availabilityChanged;
        Event<const AdPlacement&> rewarded, clicked;
        Event<const AdError&> showFailed;
    } rewarded;

    virtual ~AdMediation() = default;

    virtual void SetConsent(bool consent) = 0;
    /// Without this the game is not told of rewards.
    virtual void EnableClientSideRewardCallbacks() = 0;
    /// Only writes to the log.
    virtual void ValidateIntegration() = 0;
    virtual void Init(const std::string& applicationKey, const std::vector<std::string>& adUnits) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    /// Of the standard size, at the bottom. It shows once it has loaded.
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    /// Videos load by themselves.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
};

}  // namespace bv
