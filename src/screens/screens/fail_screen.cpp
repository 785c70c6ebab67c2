/*
 * Runs the choice after a failed level. Enabling the screen refills the ring, and a check on each
 * step starts the countdown once the ring can be seen; when it is empty, the main layout gives way
 * to the time-out one. Continue asks for a rewarded video and then raises the revive event, while
 * the other two buttons reload the scene. A separate component offers the same video and puts the
 * hero back into the game itself.
 */
#include "screens/screens/fail_screen.h"

#include "engine/scene/find.h"
#include "gameplay/player/control.h"
#include "services/analytics/analytics_manager.h"

namespace bv {
namespace {

constexpr const char* kRevivePlacement = "level_fail_kpvo";
constexpr float kTimerStep = 0.03f;  // seconds

}  // namespace

void FailScreen::OnEnable() {
    BaseScreenController::OnEnable();
    _timerImage->fillAmount = 1;
    _timerSeted = false;
    TimeOutPreset->SetActive(false);
    MainPreset->SetActive(true);
}

void FailScreen::OnStart() {
    _ContinueForewardButton = Wire("Button_Continue", &FailScreen::ContinueClicked);
    _TapToContinueButton = Wire("Button_TapToTryAgain", &FailScreen::NoThanksClicked);
    _NoThanks = Wire("Button_NoThanks", &FailScreen::NoThanksClicked);
}

Ref<Button> FailScreen::Wire(std::string_view name, void (FailScreen::*handler)()) {
    const Ref<Button> button = GetElement(name)->Get<Button>();
    button->onClick.Add(*this, handler);
    return button;
}

void FailScreen::OnStep() {
    // Checked on each step because the ring may be hidden at first; the flag allows one countdown
    // for each enabling.
    if (_timerSeted || !_timerImage->ActiveAndEnabled()) return;
    _timerSeted = true;
    Run(CountDown());
}

Routine FailScreen::CountDown() {
    // With 3 seconds to wait this is 0.03 / 3 = 0.01, so about 100 steps empty the ring; a time of
    // 0 or less empties it in one.
    const float step = _waitingTime > 0 ? kTimerStep / _waitingTime : 1;
    while (_timerImage->fillAmount > 0) {
        _timerImage->fillAmount = MoveTowards(_timerImage->fillAmount, 0.f, step);
        co_await Seconds(kTimerStep);
    }
    TimeOut();
}

void FailScreen::TimeOut() {
    TimeOutPreset->SetActive(true);
    MainPreset->SetActive(false);
}

void FailScreen::ContinueClicked() {
    // The video may outlast the screen, so the callback is tied to its life.
    _scenManager->AdsManager()->ShowRewarded(kRevivePlacement, WhileAlive([this] { ContinueEvent(); }));
}

void FailScreen::NoThanksClicked() {
    // Disabled before the reload, so that no button can be tapped again while it runs.
    TurnOffInteractible();
    _levelLoader->ReloadScene("level_fail");
}

void FailScreen::TurnOffInteractible() {
    for (const Ref<Button>& button : {_NoThanks, _TapToContinueButton, _ContinueForewardButton}) {
        button->interactable = false;
    }
}

void ReturnButton::FindServices() {
    _analyticsManager = FindOn<AnalyticsManager>("AnalyticsManager");
    _adsManager = FindOn<IAdsManagerView>("AdsManager");
    _morvenexScreens = FindOnTagged<MorvenexScreensManager>("MorvenexScreens");
}

void ReturnButton::OnStart() {
    FindServices();
    Button& button = *Owner().FindChild("Button_Continue_Active")->Get<Button>();
    button.onClick.Add(*this, &ReturnButton::ReturnPlayerOnGame);
    button.interactable = true;
}

void ReturnButton::ReturnPlayerOnGame() {
    _analyticsManager->CustomEvent("Button respawn Clicked");
    _adsManager->ShowRewarded(kRevivePlacement, WhileAlive([this] { ReturnPlayer(); }));
}

void ReturnButton::ReturnPlayer() {
    FindServices();  // the ring offers the same video, and shows before this button has started
    const int balance = _morvenexScreens->GameWrapper()->GetCurrencyAmount();
    _analyticsManager->CustomEvent("Player Respawn", {"price", std::to_string(balance)});
    Control::Instance->ReturnGame(false);
    _morvenexScreens->ShowGameScreen();
}

}  // namespace bv
