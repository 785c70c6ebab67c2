#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/prefab.h"
#include "engine/ui/label.h"
#include "services/config/morvenex_config.h"

namespace bv {

class AdminPanelSlider;

/// Opaque and catching input, or neither.
void SetShown(CanvasGroup& group, bool shown);

/// Asks whether a number that is out of its slider's range is really meant.
class WarningWindowForAdminPanel final : public Component {
public:
    void SetMessage(float minimum, float maximum, AdminPanelSlider& slider);
    void ApplyPress();
    void DiscardPress() { SetShown(*_canvasGroup, false); }

private:
    void OnWake() override;

    Ref<CanvasGroup> _canvasGroup;
    Ref<TextGraphic> _message;
    Ref<AdminPanelSlider> _panelSlider;
};

/// Reads and overrides the configuration values for the controls below it, by the names of their properties.
/// A name that is no property's fails fast; a value of another type throws.
class AdminPanelForConfigSettings final : public Component {
public:
    template <class T>
    T GetValueByName(const std::string& nameProperty) const {
        return std::get<T>(_morvenexConfig->Read(PropertyNamed(nameProperty)));
    }
    /// Throws in a distribution build, which has no overrides.
    void SetValueByName(const std::string& nameProperty, const ConfigValue& value);
    void WarningWindowShow(float minimum, float maximum, AdminPanelSlider& slider);
    /// Deletes all overrides but five. The controls go on showing what they did.
    void ResetAllValue();

private:
    void OnWake() override;
    static const ConfigProperty& PropertyNamed(const std::string& name);

    std::shared_ptr<MorvenexConfig> _morvenexConfig;
    Ref<WarningWindowForAdminPanel> _warningWindow;
};

/// Makes a control for each configuration value, by its type, in a column below this object.
class AdminPanelConfigSettingCreate final : public Component {
public:
    // The first label of each gets the name. The slider's has a text field too.
    Prefab sliderTemplate, toggleTemplate, dropdownTemplate;
    std::string nameCreatingControl;

    void CreateControls();
    void CreateControlsByName();
    /// "GetXButtonType" gives "Get X Button Type".
    static std::string GetName(std::string_view propertyName);

private:
    void CreateControl(const ConfigProperty& property, int row);
};

/// Shows one of the panel's pages.
class CategorySelectionOnAdminPanel final : public Component {
public:
    std::vector<Ref<CanvasGroup>> screens;

    void SetActive(const std::string& groupName);
};

}  // namespace bv
