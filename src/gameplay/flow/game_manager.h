#pragma once

#include <memory>
#include <string>

#include "engine/ui/input.h"
#include "screens/framework/base_screen_controller.h"

namespace bv {

class AnalyticsManager;
class Control;
class DravoAdsManager;
class LoopEnable;
class MapBuilder;
class MorvenexConfig;
class SoundController;

/// Leads a level through its states: start, play, and then failure or the finish.
class GameManager final : public BaseScreenController {
public:
    static constexpr float FinishSoundDuration = 0.5f;

    Ref<DravoAdsManager> dravoAdsManager;

    Routine StartState();
    void GameState();
    void FailState();
    /// Ends the level on that reward. Only the first call of a level counts.
    void FinalState(int reward) { Run(FinalStateSync(reward)); }
    Routine FinalStateSync(int reward);
    void FinalScreenShow(int reward) { Run(FinalScreenShowWait(reward)); }
    Routine FinalScreenShowWait(int reward);

    /// False in a level's first moment, before its start screen is up.
    bool CanBePlayed() const { return static_cast<bool>(_screensManager); }
    bool Playing() const { return _playing; }
    /// For a finish whose reward is decided, though not handed over yet: from now on a fall fails nothing.
    void SecureLevel() { _secured = true; }
    bool Secured() const { return _secured; }
    /// Set once a finish has handed it over.
    const std::optional<int>& Reward() const { return _reward; }

private:
    void OnStart() override;

    Ref<MorvenexScreensManager> _screensManager;
    Ref<AnalyticsManager> _analyticsManager;
    Ref<SoundController> _soundController;
    Ref<LoopEnable> _loopEnable;
    Ref<MapBuilder> _mapBuilder;
    std::shared_ptr<MorvenexConfig> _morvenexConfig;
    std::optional<int> _reward;
    bool _playing = false, _secured = false;
};

/// The touch surface that covers the level. Its first press starts play.
class SwipeMonoBehaviour final : public Component, public PressReceiver {
public:
    static constexpr const char* CompletedLevelsPrefs = "CompletedLevelsWithoutOpeningStore";

    std::string mainCharacterName, gameManagerName;

private:
    void OnStart() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { OnDeselect(); }
    void OnPointerExit(const PointerEvent&) override { OnDeselect(); }
    void OnDeselect() override;

    Ref<Control> _control;
    Ref<GameManager> _gameManager;
    bool _gameStarted = false;
};

}  // namespace bv
