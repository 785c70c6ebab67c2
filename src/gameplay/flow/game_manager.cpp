/*
 * Leads a level through its states: start screen, play, then failure or the final screen. The
 * first touch that the swipe handler lets through moves it into play and sets _playing, which
 * holds back the pop-ups that the start routine may still be about to show. A win records its
 * reward, secures the level and passes through an interstitial before the final screen.
 */
#include "gameplay/flow/game_manager.h"

#include "engine/engine.h"
#include "engine/scene/find.h"
#include "gameplay/level/map_builder.h"
#include "gameplay/player/control.h"
#include "gameplay/sound/music.h"
#include "gameplay/sound/sound_controller.h"
#include "platform/storage/preferences.h"
#include "progression/daily_bonus/daily_bonus_screen.h"
#include "progression/missions/mission_display.h"
#include "screens/framework/screens_manager.h"
#include "screens/result/level_stars.h"
#include "services/ads/dravo_ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/config/morvenex_config.h"

namespace bv {

void GameManager::OnStart() {
    _loopEnable = FindByType<LoopEnable>();
    _soundController = FindByType<SoundController>();
    _analyticsManager = FindByType<AnalyticsManager>();
    _loopEnable->TurnLoop(_baseWrapper->GetSoundSettings());
    _mapBuilder = Owner().Get<MapBuilder>();
    _morvenexConfig = MorvenexRemoteConfigFactory::Create();
}

Routine GameManager::StartState() {
    co_await NextFrame();
    // A tester may have switched the screens off already.
    while (FindByName("CanvasMorvenex") && !FindByName("MorvenexScreens")) co_await NextFrame();
    _screensManager = FindOn<MorvenexScreensManager>("MorvenexScreens");
    const Ref<DailyBonusScreen> dailyBonus = FindOn<DailyBonusScreen>(DailyBonusScreen::kObjectName);
    const bool missionsDue = FindOnTagged<MissionScreenDisplay>(MissionsContainerMono::Tag)->IsShowScreen();
    const bool bonusDue = dailyBonus->GetDailyBonusStatus();
    _screensManager->ShowStartScreen();
    co_await Seconds(0.5f);
    dravoAdsManager->ShowBanner();
    // A pop-up would take the game screen from a player who has begun already; it is still due at the next level.
    if (_playing) co_return;
    // One of the two at most: if both are due, the bonus goes first and the missions are not shown
    // this time.
    if (bonusDue) {
        dailyBonus->Offer();
    } else if (missionsDue) {
        _screensManager->ShowDailyMissionsScreen();
    }

    const int offer = _morvenexConfig->VipScreenOptionIndex();
    // An index of 0 turns the offer off. With a starting level of 5, it appears on crystal levels
    // from level 5 on, even after one of the pop-ups above.
    if (offer != 0 && _mapBuilder->isCrystalLevel() &&
        _baseWrapper->GetCurrentLevel() >= _morvenexConfig->VipScreenLevelStart()) {
        _screensManager->ShowVipLevelScreen(offer);
    }
}

void GameManager::GameState() {
    _playing = true;
    _screensManager->ShowGameScreen();
}

void GameManager::FailState() {
    _loopEnable->TurnLoop(false);
    _screensManager->ShowFailScreen();
    _analyticsManager->LevelFailed(_baseWrapper->GetCurrentLevel(), 0);
}

Routine GameManager::FinalStateSync(int reward) {
    // Several finishes may report, and a reward already recorded is not replaced.
    if (_reward) co_return;
    _reward = reward;
    // Comes before the wait, so that the hero cannot fail while the finish sound plays.
    SecureLevel();
    co_await Seconds(FinishSoundDuration);
    _loopEnable->TurnLoop(false);
    dravoAdsManager->ShowInterstitial("level_win", WhileAlive([this, reward] { FinalScreenShow(reward); }));
    // Logged as soon as the interstitial has been requested, without waiting for the final screen.
    _analyticsManager->LevelFinished(_baseWrapper->GetCurrentLevel(), ResultStarsWrapper::GetResultLevelStars(),
                                     std::to_string(reward));
}

Routine GameManager::FinalScreenShowWait(int reward) {
    // Otherwise the sound would play, and the screen open, behind an ad or while the player is in
    // another app.
    co_await Until([&] { return Engine::Current().HasFocus() && !dravoAdsManager->IsShowingInterstitialAd(); });
    _soundController->PlayLevelFinishedSound();
    _screensManager->SetDiamondsToFinalScreen(reward);
    _screensManager->ShowFinalScreen();
}

void SwipeMonoBehaviour::OnStart() {
    _control = FindOn<Control>(mainCharacterName);
    _gameManager = FindOn<GameManager>(gameManagerName);
}

void SwipeMonoBehaviour::OnPointerDown(const PointerEvent&) {
    if (!_gameManager->CanBePlayed()) return;
    _control->TouchScreen();
    // Each accepted press reaches the hero, but only the first one starts the level and is
    // counted.
    if (std::exchange(_gameStarted, true)) return;
    _gameManager->GameState();
    FindOnTagged<AnalyticsManager>("AnalyticsManager")->LevelStarted(Prefs().GetInt("Level", 1));
    // The count goes up when a level is begun, not when it is won. The saturating sum stays at the
    // largest value instead of wrapping round.
    Prefs().SetInt(CompletedLevelsPrefs, SaturatingAdd(Prefs().GetInt(CompletedLevelsPrefs), 1));
}

void SwipeMonoBehaviour::OnDeselect() {
    // Passed on without asking CanBePlayed, so a press made during play is still released if play
    // has stopped since.
    _control->TouchScreenUp();
}

}  // namespace bv
