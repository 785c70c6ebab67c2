#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "screens/framework/base_screen_controller.h"
#include "services/ads/ads_manager.h"
#include "services/ads/interstitial_skip.h"

namespace bv {

class InterstitialOptions final : public Component {
public:
    bool DisableInterstitial() const { return _disableInterstitial; }
    void SetDisableInterstitial(bool disable) { _disableInterstitial = disable; }

private:
    void OnStart() override { _disableInterstitial = false; }

    bool _disableInterstitial = false;
};

/// The ad gate of a level: the game's own rules for when an interstitial or the banner may show.
/// It finds the services, and the strip "Canvas/AdsBackground", half a second after it starts; no call before that.
class DravoAdsManager final : public BaseScreenController {
public:
    std::vector<Ref<Object>> _checkObjects;  // no interstitial shows while one of these is active
    Ref<InterstitialOptions> _interstitialOptions;

    /// The action runs once: when the ad opens or fails to, or at once if none may show.
    void ShowInterstitial(std::string_view adName, Action action);
    /// Asking uses up a turn of the skip pattern, if nothing else forbids the ad.
    bool CanShowInterstitial();
    bool IsShowingInterstitialAd() const { return _adsManager->IsShowingInterstitialAd(); }

    bool ShouldShowBanner() const;
    void ShowBanner();
    void DisplayBanner();
    void HideBanner();

private:
    void OnStart() override { Run(Wire()); }
    Routine Wire();

    Ref<AdsManager> _adsManager;
    Ref<Object> _adsBackground;
    std::shared_ptr<MorvenexConfig> _morvenexConfig;
    Ref<InterstitialSkipConfiguration> _interstitialSkipConfiguration;
};

/// Restarts the level in return for a video.
class CustomReloadScene final : public Component {
public:
    void ReloadSceneForRewarded();
};

}  // namespace bv
