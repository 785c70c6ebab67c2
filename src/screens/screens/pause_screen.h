#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "screens/framework/base_screen_controller.h"

namespace bv {

class IPauseMode {
public:
    virtual ~IPauseMode() = default;
    virtual void SetPauseOn() = 0;
    virtual void SetPauseOff() = 0;
};

/// What pausing means is up to the scene that wires this.
class PauseMode final : public Component, public IPauseMode {
public:
    Event<> PauseOn, PauseOff;

    void SetPauseOn() override { PauseOn(); }
    void SetPauseOff() override { PauseOff(); }
};

/// Pauses the game for as long as it is shown, with the pause panel or with the question whether to restart.
class PauseScreen final : public BaseScreenController {
public:
    Ref<Object> PausePreset, RestartPreset;

    void SetPausePreset();
    void SetRestartPreset();
    void RestartButtonClicked();
    void ContinueButtonClicked();
    void TurnOffInteractible();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Wire(std::string_view button, void (PauseScreen::*handler)());

    Ref<IPauseMode> _IPouseMode;
    Ref<AnalyticsManager> _analitics;
    std::vector<Ref<Button>> _buttons;
};

}  // namespace bv
