/*
 * Takes the player from the loading screen into a level, and reloads the scene between levels.
 * Start-up first preloads the level, then either shows the consent panel and waits for its button
 * or goes straight on; both ways meet in LoadNative, which starts the ads and adds the scene. The
 * flag _loading is shared with the reload, so one instance starts a single load.
 */
#include "gameplay/flow/custom_level_loader.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "gameplay/level/level_loader.h"
#include "localisation/tables/language_choice.h"
#include "platform/backends/ad_mediation.h"
#include "screens/state/base_game_wrapper.h"
#include "services/ads/dravo_ads_manager.h"
#include "services/config/remote_config.h"

namespace bv {

void CustomLevelLoader::OnStart() {
    // Without a GameManager the ads manager stays unset. Start-up does not use it, but ReloadScene
    // does unless one of the check objects is active.
    if (const Ref<Object> gameManager = FindByName("GameManager")) {
        _dravoAdsManager = gameManager->Get<DravoAdsManager>();
    }
}

void CustomLevelLoader::StartAsyncLoad(const std::string& sceneName) {
    const Ref<CanvasGroup> panel = FindOn<CanvasGroup>("GDPR");
    panel->Owner().FindChild("Button_Play")->Get<Button>()->onClick.Listen(*this, [this, sceneName] {
        LoadNative(sceneName, true);
    });

    const Ref<LevelLoader> levels = LevelLoaderFactory::Find();
    const int level = Owner().Get<BaseGameWrapper>()->GetCurrentLevel();
    // Levels count from 1 and indices from 0. With 10 levels, level 10 is index 9, while level 11
    // is past the end and gets its index from the preload helper.
    const int index = levels->Count() < level ? NextLevelPreloadFactory::Find()->NextLevel() : level - 1;
    const Action goOn = WhileAlive([this, panel, sceneName] {
        if (!MustAskForConsent()) return LoadNative(sceneName, false);
        panel->alpha = 1;
        panel->blocksRaycasts = true;
        consentAsked();
    });
    levels->PreLoad(index, [goOn](const CompositionRef&) { goOn(); });
}

bool CustomLevelLoader::MustAskForConsent() const {
    return MorvenexRemoteConfigFactory::Create()->ShowGdprConsentForm() &&
           !Owner().Get<BaseGameWrapper>()->IsGDPRSigned() && !MorvenexGameL10NFactory::Create()->Is<ChineseL10N>();
}

void CustomLevelLoader::LoadNative(const std::string& sceneName, bool buttonClicked) {
    if (std::exchange(_loading, true)) return;
    // A tap on the panel's button counts as consent. A player who was not asked and has not signed
    // gets ads without the consent call.
    StartAds(buttonClicked || Owner().Get<BaseGameWrapper>()->IsGDPRSigned());
    Use<Scenes>().LoadAsync(sceneName, LoadMode::Additive);
}

void CustomLevelLoader::ReloadScene(const std::string& adName) {
    if (_loading) return;
    const Action reload = [] { Use<Scenes>().LoadAsync(Use<Scenes>().Active().Name()); };
    const auto active = [](const Ref<Object>& object) { return object && object->ActiveInHierarchy(); };
    // Empty entries are skipped, and those after the first 20 are not looked at.
    if (std::ranges::any_of(checkObjects | std::views::take(MaxCheckObjects), active)) {
        reload();
    } else {
        _dravoAdsManager->ShowInterstitial(adName, reload);
    }
    _loading = true;
}

void StartAds(bool withConsent) {
    if (withConsent) Use<AdMediation>().SetConsent(true);
    FindByName("InitObject")->FindChild("AdsManager")->SetActive(true);
}

void LoadingScenesMonoBehaviour::OnEnable() {
    // The check keeps a second enabling from adding another copy of the scene.
    if (!Use<Scenes>().Find(ScreenSceneName)) Use<Scenes>().Load(ScreenSceneName, LoadMode::Additive);
}

}  // namespace bv
