#pragma once

#include "engine/ui/image.h"
#include "screens/framework/base_screen_controller.h"

namespace bv {
namespace screens {

/// A button whose handle slides between off and on. It takes no tap while it moves.
class Toggle final : public Component {
public:
    static constexpr float DeltaXPosition = 30;

    Ref<RectTransform> _handle;
    Ref<Image> _togglePanel;
    Color TurnOnColor, TurnOffColor;
    bool _activeState = false;
    Event<> ThenTurnOn, ThenTurnOff;  // as a movement begins

    void ToggleClicked();

private:
    void OnWake() override;
    void OnStart() override;
    void OnDisable() override;
    Routine Turn(bool nextState, float speed);
    void Slide(float speed);
    Vec2 Target() const { return {_activeState ? DeltaXPosition : -DeltaXPosition, -2.2f}; }

    RoutineHandle _clickCorutine;
};

}  // namespace screens

/// Binds the sound and haptics switches to the player's state. It must start before they do.
class SettingsScreen final : public BaseScreenController {
    /// One of the two settings.
    struct Setting {
        bool (IBaseGameWrapper::*get)() const;
        void (IBaseGameWrapper::*set)(bool);
        std::function<void(const std::string&)> report;
        bool lastReported = false;
    };

    void OnStart() override;
    void Bind(const char* toggleName, Setting& setting);
    Routine ReportChange(Setting* setting);

    Setting _sound, _haptic;
};

}  // namespace bv
