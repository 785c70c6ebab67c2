#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "screens/framework/base_screen_controller.h"

namespace bv {

/// Offers a revive for a video while a ring drains, and then only another try.
class FailScreen final : public BaseScreenController {
public:
    Ref<Image> _timerImage;  // it begins to drain when it is first seen
    float _waitingTime = 0;  // seconds
    Ref<Object> MainPreset, TimeOutPreset;
    Event<> ContinueEvent;  // the revive

    void ContinueClicked();
    void NoThanksClicked();
    void TurnOffInteractible();
    void TimeOut();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnStep() override;
    Ref<Button> Wire(std::string_view name, void (FailScreen::*handler)());
    Routine CountDown();

    Ref<Button> _NoThanks, _TapToContinueButton, _ContinueForewardButton;
    bool _timerSeted = false;
};

/// Puts the hero back into the level for a video, by its child "Button_Continue_Active".
class ReturnButton final : public Component {
public:
    void ReturnPlayerOnGame();
    void ReturnPlayer();

private:
    void OnStart() override;
    void FindServices();

    Ref<AnalyticsManager> _analyticsManager;
    Ref<IAdsManagerView> _adsManager;
    Ref<MorvenexScreensManager> _morvenexScreens;
};

}  // namespace bv
