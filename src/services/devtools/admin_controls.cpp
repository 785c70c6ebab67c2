/*
 * Ties sliders, toggles and dropdowns to the configuration property named like their object. On
 * start a control finds its widget and the panel above, shows the current value, and only then
 * listens for the widget's changes, which it stores through that panel. Typed numbers go a longer
 * way: they are parsed in the device's format and checked against the slider's range, and one
 * outside it waits for the warning window's answer.
 */
#include "services/devtools/admin_controls.h"

#include <algorithm>

#include "services/devtools/number_format.h"

namespace bv {

Ref<AdminPanelForConfigSettings> AdminPanelControl::GetAdminPanelConfig() const {
    return Owner().Parent()->GetInParent<AdminPanelForConfigSettings>();
}

void AdminPanelSlider::OnStart() {
    _input = Owner().GetInChildren<InputField>();
    _slider = Owner().GetInChildren<Slider>();
    _morvenexConfig = GetAdminPanelConfig();
    _input->onEndEdit.Listen(*this, [this](const std::string& text) { ValidationValueFromInput(text); });
    SetSliderValue();
    _slider->onValueChanged.Listen(*this, [this](float value) { SetValue(value); });
}

void AdminPanelSlider::SetSliderValue() {
    // The type asked for must be the one the property holds, because GetValueByName throws on any
    // other.
    SetSliderValue(_slider->wholeNumbers ? static_cast<float>(Current<int>()) : Current<float>());
    ShowSliderValueInField();
}

void AdminPanelSlider::SetValue(float value) {
    StoreNumber(value);
    _input->SetText(NumberFormat::OfDevice().Write(value));
}

void AdminPanelSlider::ValidationValueFromInput(const std::string& text) {
    const NumberFormat format = NumberFormat::OfDevice();
    const std::optional<float> number = format.ReadFloat(text);
    if (!number) return ShowSliderValueInField();
    if (_slider->wholeNumbers && !format.ReadInteger(text)) return;

    if (*number >= _slider->minValue && *number <= _slider->maxValue) {
        SetValue(*number);
        SetSliderValue(*number);
    } else {
        // Kept for the overload without arguments, which the warning window calls if the tester
        // applies the value. Nothing is stored until then.
        _lastValue = *number;
        _morvenexConfig->WarningWindowShow(_slider->minValue, _slider->maxValue, *this);
    }
}

void AdminPanelSlider::ValidationValueFromInput() {
    StoreNumber(_lastValue);
    SetSliderValue(_lastValue);
}

void AdminPanelSlider::StoreNumber(float value) {
    // A whole-number slider must store an int, or the next Current<int>() would throw.
    Store(_slider->wholeNumbers ? ConfigValue(static_cast<int>(value)) : ConfigValue(value));
}

void AdminPanelSlider::ShowSliderValueInField() {
    _input->SetText(NumberFormat::OfDevice().Write(_slider->Value()));
}

void AdminPanelToggle::OnStart() {
    _toggle = Owner().GetInChildren<Toggle>();
    _morvenexConfig = GetAdminPanelConfig();
    // Shown before it is listened to, as a slider is: showing a value must not pin it as an override, which would
    // hide every later remote value.
    SetToggleValue();
    _toggle->onValueChanged.Listen(*this, [this](bool isTrue) { SetValue(isTrue); });
}

void AdminPanelDropdown::OnStart() {
    _dropdown = Owner().GetInChildren<Dropdown>();
    _morvenexConfig = GetAdminPanelConfig();
    SetDropdownValue();
    _dropdown->onValueChanged.Listen(*this, [this](int index) { SetValue(index); });
}

void AdminPanelDropdown::SetDropdownValue() {
    const std::vector<std::string>& options = _dropdown->options;
    const auto found = std::ranges::find(options, Current<std::string>());
    // A stored text that is not among the options selects -1, no entry.
    _dropdown->SetValue(found == options.end() ? -1 : static_cast<int>(found - options.begin()));
}

}  // namespace bv
