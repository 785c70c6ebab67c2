#pragma once

#include <string>

#include "screens/framework/base_screen_controller.h"

namespace bv {

/// What is offered before a level's first touch.
class StartScreen final : public BaseScreenController {
public:
    void SettingsButtonClicked();
    void ShopButtonClicked();
    void DailyMissionsClicked();

private:
    void OnStart() override;

    Ref<AnalyticsManager> _analytics;
};

/// What is offered while a level is played.
class GameScreen final : public BaseScreenController {
public:
    void PauseButtonClicked();
    void RestartButtonClicked();
    void SkipLevelClicked();
    void SkipLevel();

private:
    void OnStart() override;

    Ref<AnalyticsManager> _analitics;
    std::string _currentSceneName;
};

/// Appends the level's number to its object's label.
class LevelNumber final : public BaseScreenController {
    void OnStart() override;
};

}  // namespace bv
