/*
 * Connects the buttons shown before and during a level to analytics, the screen manager and the
 * level loader. Both screens look up their services and buttons once, at start, and the handlers
 * then rely on them. Restarting and skipping both load a scene again; what differs is whether the
 * stored level number has moved. LevelNumber reads that same number for its label.
 */
#include "screens/screens/level_screens.h"

#include "engine/core/locator.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "services/analytics/analytics_manager.h"

namespace bv {

void StartScreen::OnStart() {
    _analytics = FindByType<AnalyticsManager>();
    GetElement("Button_Settings")->Get<Button>()->onClick.Add(*this, &StartScreen::SettingsButtonClicked);
    GetElement("Button_Shop")->Get<Button>()->onClick.Add(*this, &StartScreen::ShopButtonClicked);
    // An element without a Button component is passed over, so this one entry is optional, unlike
    // the two above.
    if (const Ref<Button> missions = GetElement("Button_DailyMissions")->Get<Button>()) {
        missions->onClick.Add(*this, &StartScreen::DailyMissionsClicked);
    }
}

void StartScreen::SettingsButtonClicked() {
    _analytics->SettingsClicked();
    _scenManager->ShowSettingsScreen();
}

void StartScreen::ShopButtonClicked() {
    _analytics->ShopClicked();
    _scenManager->ShowShopScreen();
}

void StartScreen::DailyMissionsClicked() {
    _scenManager->ShowDailyMissionsScreen();
}

void GameScreen::OnStart() {
    _analitics = FindByType<AnalyticsManager>();
    GetElement("Button_Restart")->Get<Button>()->onClick.Add(*this, &GameScreen::RestartButtonClicked);
    GetElement("Button_Pause")->Get<Button>()->onClick.Add(*this, &GameScreen::PauseButtonClicked);
    GetElement("Button_LevelSkip")->Get<Button>()->onClick.Add(*this, &GameScreen::SkipLevelClicked);
    // Kept for SkipLevel, which loads this same scene again with the next level's number.
    _currentSceneName = Use<Scenes>().Active().Name();
}

// The pause panel reports the pause itself, as it comes up.
void GameScreen::PauseButtonClicked() {
    _scenManager->ShowPauseScreen();
}

void GameScreen::RestartButtonClicked() {
    _analitics->LevelRestarted(_baseWrapper->GetCurrentLevel());
    _levelLoader->ReloadScene("level_fail");
}

void GameScreen::SkipLevelClicked() {
    _analitics->RewardedLevelSkipClicked(_baseWrapper->GetCurrentLevel());
    // The tap is reported before the video and the skip itself only in SkipLevel, so a video that
    // earns no reward counts as a tap alone.
    _scenManager->AdsManager()->ShowRewarded("pass_kpvo", WhileAlive([this] { SkipLevel(); }));
}

void GameScreen::SkipLevel() {
    // The report must come before the level advances: skipping level 7 reports 7 and then stores
    // 8.
    _analitics->RewardedLevelSkipped(_baseWrapper->GetCurrentLevel());
    _baseWrapper->SetNextLevel();
    Use<Scenes>().Load(_currentSceneName);
}

void LevelNumber::OnStart() {
    // The number is appended to the text set in the scene, so "Level" becomes "Level 7". It is
    // read once and does not follow later changes.
    Owner().Get<TextGraphic>()->text += " " + std::to_string(_baseWrapper->GetCurrentLevel());
}

}  // namespace bv
