/*
 * Animates the settings switches and ties them to the stored sound and haptics settings. A tap
 * reaches two listeners: the toggle flips its state and raises the event that stores it, while
 * SettingsScreen waits and then reports the stored result. SettingsScreen must start first,
 * because a toggle draws its state and raises its event as it starts.
 */
#include "screens/screens/settings_screen.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "services/analytics/analytics_manager.h"

namespace bv {
namespace screens {

void Toggle::OnWake() {
    Owner().Get<Button>()->onClick.Listen(*this, [this] { ToggleClicked(); });
}

void Toggle::OnStart() {
    // A speed of 1 puts the handle in place in a single step. The event is raised here too, so a
    // bound setter writes back the value just read.
    if (!_clickCorutine.Running()) _clickCorutine = Run(Turn(_activeState, 1));
}

// Closed in mid-swing, it must still show what was stored when it is next seen.
void Toggle::OnDisable() {
    if (_handle && _togglePanel) Slide(1);
}

void Toggle::ToggleClicked() {
    if (!_clickCorutine.Running()) _clickCorutine = Run(Turn(!_activeState, 0.3f));
}

Routine Toggle::Turn(bool nextState, float speed) {
    // The state changes first because Target and the panel's colour both follow it.
    _activeState = nextState;
    (nextState ? ThenTurnOn : ThenTurnOff)();
    // Each step covers a share of what is left, so the handle nears its target without quite
    // reaching it, and a distance of 1 counts as arrived. At a speed of 0.3, a swing of 60 goes to
    // 42, then 29.4, and ends after 12 steps.
    while (Distance(_handle->AnchoredPosition(), Target()) > 1) {
        co_await Seconds(0.01f);
        Slide(speed);
    }
}

void Toggle::Slide(float speed) {
    _handle->SetAnchoredPosition(Lerp(_handle->AnchoredPosition(), Target(), speed));
    _togglePanel->color = _activeState ? TurnOnColor : TurnOffColor;
}

}  // namespace screens

void SettingsScreen::OnStart() {
    const Ref<AnalyticsManager> analytics = FindByType<AnalyticsManager>();
    _sound = {&IBaseGameWrapper::GetSoundSettings, &IBaseGameWrapper::SetSoundSettings,
              [analytics](const std::string& value) { analytics->SoundChanged(value); }};
    _haptic = {&IBaseGameWrapper::GetHapticSettings, &IBaseGameWrapper::SetHapticSettings,
               [analytics](const std::string& value) { analytics->VibrationChanged(value); }};
    Bind("Toggle_Sound", _sound);
    Bind("Toggle_Haptic", _haptic);
}

void SettingsScreen::Bind(const char* toggleName, Setting& setting) {
    const Ref<Object> element = GetElement(toggleName);
    setting.lastReported = (*_baseWrapper.*setting.get)();
    // The listener keeps a pointer to the setting, which works because both settings are members
    // of this screen.
    element->Get<Button>()->onClick.Listen(*this, [this, &setting] { Run(ReportChange(&setting)); });
    const Ref<screens::Toggle> toggle = element->Get<screens::Toggle>();
    if (!toggle) {
        Log::Error("{} dont exist toggle component", toggleName);
        return;
    }
    // Must be in place before the toggle starts, or it would draw and announce its own default.
    toggle->_activeState = setting.lastReported;
    toggle->ThenTurnOn.Add(*_baseWrapper, setting.set, true);
    toggle->ThenTurnOff.Add(*_baseWrapper, setting.set, false);
}

// The wait lets a switch that is turned and turned back go unreported.
Routine SettingsScreen::ReportChange(Setting* setting) {
    co_await Seconds(0.5f);
    const bool on = (*_baseWrapper.*setting->get)();
    // Replacing the last reported value at once means two overlapping waits report a change only
    // once. On, off and on again within the wait finds the same value and reports nothing.
    if (std::exchange(setting->lastReported, on) != on) setting->report(on ? "on" : "off");
}

}  // namespace bv
