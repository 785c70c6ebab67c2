#pragma once

#include <string>

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "services/devtools/admin_panel.h"

namespace bv {

/// Edits the configuration property that its object is named after.
class AdminPanelControl : public Component {
protected:
    /// The nearest above it; empty if there is none.
    Ref<AdminPanelForConfigSettings> GetAdminPanelConfig() const;

    template <class T>
    T Current() const {
        return _morvenexConfig->GetValueByName<T>(Owner().Name());
    }
    void Store(const ConfigValue& value) { _morvenexConfig->SetValueByName(Owner().Name(), value); }

    Ref<AdminPanelForConfigSettings> _morvenexConfig;
};

class AdminPanelSlider final : public AdminPanelControl {
public:
    void SetValue(float value);
    /// Stores a number that is in range, and asks about one that is not.
    void ValidationValueFromInput(const std::string& text);
    /// Stores the number that was asked about.
    void ValidationValueFromInput();
    /// Shows the current value.
    void SetSliderValue();
    /// Stores nothing.
    void SetSliderValue(float value) { _slider->SetValue(value, false); }

private:
    void OnStart() override;
    void StoreNumber(float value);
    void ShowSliderValueInField();

    Ref<Slider> _slider;
    Ref<InputField> _input;
    float _lastValue = 0;
};

class AdminPanelToggle final : public AdminPanelControl {
public:
    void SetValue(bool isTrue) { Store(isTrue); }
    void SetToggleValue() { _toggle->SetOn(Current<bool>()); }

private:
    void OnStart() override;

    Ref<Toggle> _toggle;
};

class AdminPanelDropdown final : public AdminPanelControl {
public:
    void SetValue(int index) { Store(_dropdown->options.at(index)); }
    void SetDropdownValue();

private:
    void OnStart() override;

    Ref<Dropdown> _dropdown;
};

}  // namespace bv
