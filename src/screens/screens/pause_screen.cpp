/*
 * Holds the game paused while the screen is enabled. OnEnable finds the services, wires the
 * buttons and turns the pause on; OnDisable undoes the wiring and turns it off. The handlers
 * therefore never touch the pause themselves.
 */
#include "screens/screens/pause_screen.h"

#include "engine/scene/find.h"
#include "services/analytics/analytics_manager.h"

namespace bv {

void PauseScreen::OnEnable() {
    BaseScreenController::OnEnable();
    _analitics = FindByType<AnalyticsManager>();
    _IPouseMode = FindByType<IPauseMode>();
    // The pause panel and the restart question have their own buttons, but each pair shares a
    // handler.
    Wire("Button_Restart", &PauseScreen::RestartButtonClicked);
    Wire("Button_Continue_Yes", &PauseScreen::RestartButtonClicked);
    Wire("Button_Continue", &PauseScreen::ContinueButtonClicked);
    Wire("Button_Continue_No", &PauseScreen::ContinueButtonClicked);
    _IPouseMode->SetPauseOn();
}

void PauseScreen::OnDisable() {
    // Emptying the list lets the next OnEnable wire afresh, without old entries or doubled
    // handlers.
    for (const Ref<Button>& button : std::exchange(_buttons, {})) {
        if (button) button->onClick.Forget(*this);
    }
    // When a scene is torn down the pause mode may go before this screen, so it is tested.
    if (_IPouseMode) _IPouseMode->SetPauseOff();
}

void PauseScreen::Wire(std::string_view button, void (PauseScreen::*handler)()) {
    _buttons.push_back(GetElement(button)->Get<Button>());
    _buttons.back()->onClick.Listen(*this, [this, handler] { (this->*handler)(); });
}

void PauseScreen::SetPausePreset() {
    // The screen must have been enabled first, since OnEnable finds the analytics. Only this panel
    // reports a pause; the restart question does not.
    _analitics->LevelPaused(_baseWrapper->GetCurrentLevel());
    RestartPreset->SetActive(false);
    PausePreset->SetActive(true);
}

void PauseScreen::SetRestartPreset() {
    PausePreset->SetActive(false);
    RestartPreset->SetActive(true);
}

void PauseScreen::RestartButtonClicked() {
    _analitics->LevelRestarted(_baseWrapper->GetCurrentLevel());
    // A second tap before the reload would report another restart.
    TurnOffInteractible();
    _levelLoader->ReloadScene("level_fail");
}

void PauseScreen::ContinueButtonClicked() {
    _scenManager->HidePauseScreen();
}

void PauseScreen::TurnOffInteractible() {
    for (const Ref<Button>& button : _buttons) button->interactable = false;
}

}  // namespace bv
