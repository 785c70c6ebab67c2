/*
 * Stands between a level and the shared ads manager, and decides by level, remote settings, open
 * panels and a skip pattern whether an ad may show. Its references are filled in by a delayed
 * routine, which then starts the game. A refused interstitial still runs its action, so the
 * level's flow goes on either way. Restarting for a reward takes its own path, past these rules.
 */
#include "services/ads/dravo_ads_manager.h"

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "gameplay/flow/game_manager.h"
#include "platform/storage/preferences.h"
#include "services/analytics/analytics_manager.h"

namespace bv {

Routine DravoAdsManager::Wire() {
    co_await Seconds(0.5f);
    _adsManager = FindOn<AdsManager>("AdsManager");
    _adsBackground = FindByName("Canvas")->FindChild("AdsBackground");
    _morvenexConfig = MorvenexRemoteConfigFactory::Create();
    _interstitialSkipConfiguration = InterstitialSkipFactory::Find();
    if (!_adsManager->InterstitialIsLoaded()) _adsManager->LoadInterstitial();
    // Comes last, so that the game starts with the ads already wired. An object without a
    // `GameManager` is only wired.
    if (const Ref<GameManager> game = Owner().Get<GameManager>()) game->Run(game->StartState());
}

void DravoAdsManager::ShowInterstitial(std::string_view adName, Action action) {
    if (CanShowInterstitial()) {
        _adsManager->ShowInterstitial(adName, std::move(action));
    } else {
        // Called without a test for emptiness, so the caller must pass a real action.
        action();
    }
}

bool DravoAdsManager::CanShowInterstitial() {
    if (!_adsManager) return false;  // a tester can restart a level before it is wired
    const auto isShown = [](const Ref<Object>& object) { return object && object->ActiveInHierarchy(); };
    // A null entry counts as not shown, so the list may have gaps.
    if (std::ranges::any_of(_checkObjects, isShown)) return false;
    if (!_adsManager->InterstitialIsLoaded() || _interstitialOptions->DisableInterstitial()) return false;
    if (_baseWrapper->GetCurrentLevel() < _morvenexConfig->InterstitialAdStartingLevel()) return false;
    // Has to stay last, since `Skip` changes the pattern's state. A chance refused above, say by
    // an open panel, then uses up neither a show nor a skip.
    return !_interstitialSkipConfiguration->Skip();
}

bool DravoAdsManager::ShouldShowBanner() const {
    const int level = _baseWrapper->GetCurrentLevel();
    // The starting level itself is included: with a start of 5, level 4 has no banner and level 5
    // has one.
    return level >= _morvenexConfig->BannerAdStartingLevel();
}

void DravoAdsManager::ShowBanner() {
    if (!ShouldShowBanner()) return;
    _adsBackground->SetActive(true);
    _adsManager->ShowBanner();
}

void DravoAdsManager::DisplayBanner() {
    // Below the starting level this hides the banner and its strip, whereas `ShowBanner` leaves
    // both as they are.
    if (!ShouldShowBanner()) return HideBanner();
    _adsBackground->SetActive(true);
    _adsManager->DisplayBanner();
}

void DravoAdsManager::HideBanner() {
    _adsBackground->SetActive(false);
    _adsManager->HideBanner();
}

void CustomReloadScene::ReloadSceneForRewarded() {
    FindByType<AnalyticsManager>()->RewardedRestartClicked(Prefs().GetInt("Level", 1));
    FindByType<AdsManager>()->ShowRewarded("level_fail", [] {
        // Runs after the video, so the level and the analytics manager are looked up again, and
        // nothing is captured that could be gone by then. The reload comes last, as it replaces
        // the scene.
        FindByType<AnalyticsManager>()->RewardedLevelRestarted(Prefs().GetInt("Level", 1));
        Use<Scenes>().Load(Use<Scenes>().Active().Name());
    });
}

}  // namespace bv
