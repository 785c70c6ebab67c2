/*
 * Builds the column of configuration controls and carries their reads and writes to the
 * configuration. The creator copies a template for each default property, names the copy after the
 * property and adds the matching control, which later finds its value by that name.
 * AdminPanelForConfigSettings turns the name into a property and reads it, or writes an override
 * if the configuration object supports that. A slider value out of range passes through the
 * warning window, which calls the slider back when it is applied.
 */
#include "services/devtools/admin_panel.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "engine/core/log.h"
#include "platform/storage/preferences.h"
#include "services/devtools/admin_controls.h"
#include "services/devtools/number_format.h"
#include "services/diagnostics/utils.h"

namespace bv {
namespace {

using namespace MorvenexConfigValues;

constexpr float kRowHeight = 80;

// Matched against property keys, not names, by ResetAllValue.
constexpr std::array kSparedByReset{ConfigLocationFinishedScreenEnabled, ConfigShowGdprConsentFormKey,
                                    ConfigNativeShopPopUpEnabledKey, ConfigVipScreenLevelStartKey,
                                    ConfigVipScreenOptionIndexKey};

/// By key. Any other number keeps the range of the template.
const std::map<std::string_view, std::pair<float, float>> kSliderRanges{
    {ConfigBannerAdStartingLevelKey, {0, 100000}},
    {ConfigInterstitialAdFrequencySecondsKey, {0, 300}},
    {ConfigInterstitialAdShowAmountKey, {0, 100000}},
    {ConfigInterstitialAdSkipAmountKey, {0, 100000}},
    {ConfigInterstitialAdStartingLevelKey, {0, 100000}},
    {ConfigContinuousHapticDurationKey, {10, 40}},
    {ConfigContinuousHapticIntensityKey, {0.01f, 0.5f}},
    {ConfigContinuousHapticSharpnessKey, {0.01f, 0.5f}},
    {ConfigBladeGrowthRate, {1, 10}},
    {ConfigHapticFramesSkipKey, {0, 5}},
    {ConfigShopStartLevel, {5, 54}},
    {ConfigSlicingAngularDragKey, {15, 45}},
    {ConfigChestBoxDeltaPercentageKey, {5, 50}},
    {ConfigAntiAliasingLevelKey, {0, 4}},
};

const std::map<std::string_view, std::vector<std::string>> kDropDownOptions{
    {ConfigFinalScreenGetXButtonType,
     {"default", "reward_based", "countdown", "reward_based_countdown", "two_buttons", "next"}},
};

void MakeSlider(Object& control, const ConfigProperty& property) {
    Slider& slider = *control.GetInChildren<Slider>(Among::All);
    // A property without an entry keeps the limits already set on the template.
    if (const auto range = kSliderRanges.find(property.key); range != kSliderRanges.end())
        std::tie(slider.minValue, slider.maxValue) = range->second;
    // The type of the default decides whether the slider works in int or float. It is set before
    // AdminPanelSlider is added, since that control reads it to choose the type it fetches and
    // stores.
    slider.wholeNumbers = std::holds_alternative<int>(property.defaultValue);
    control.Add<AdminPanelSlider>();
}

void MakeDropdown(Object& control, const ConfigProperty& property) {
    // The choices are appended to those the template already has. AdminPanelDropdown stores the
    // chosen text and not its index, so reordering the list keeps stored values valid, while
    // renaming an entry does not.
    if (const auto options = kDropDownOptions.find(property.key); options != kDropDownOptions.end())
        std::ranges::copy(options->second,
                          std::back_inserter(control.GetInChildren<Dropdown>(Among::All)->options));
    control.Add<AdminPanelDropdown>();
}

/// Whether a word ends with the first of these three characters.
bool EndsWord(unsigned char last, unsigned char next, unsigned char afterNext) {
    // A zero stands for the end of the name, so a trailing digit gets no space after it.
    if (std::isdigit(last)) return next != 0 && !std::isdigit(next);
    if (std::islower(last)) return std::isupper(next) || std::isdigit(next);
    return std::isupper(last) && (std::isdigit(next) || (std::isupper(next) && std::islower(afterNext)));
}

}  // namespace

void SetShown(CanvasGroup& group, bool shown) {
    group.alpha = shown ? 1 : 0;
    group.blocksRaycasts = shown;
}

void WarningWindowForAdminPanel::OnWake() {
    _canvasGroup = Owner().Get<CanvasGroup>();
    _message = Owner().FindChild("Message")->Get<TextGraphic>();
}

void WarningWindowForAdminPanel::SetMessage(float minimum, float maximum, AdminPanelSlider& slider) {
    const NumberFormat format = NumberFormat::OfDevice();
    // Only one slider is remembered, so a further question replaces the one before it, and
    // ApplyPress answers for the latest.
    _panelSlider = slider;
    _message->text = fmt::format("The entered value is not in the range {}-{}. /n Apply this value?",
                                 format.Write(minimum), format.Write(maximum));
    SetShown(*_canvasGroup, true);
}

void WarningWindowForAdminPanel::ApplyPress() {
    // The slider stores the number it kept in _lastValue; the window itself never holds it.
    _panelSlider->ValidationValueFromInput();
    DiscardPress();
}

void AdminPanelForConfigSettings::OnWake() {
    _morvenexConfig = MorvenexRemoteConfigFactory::Create();
    _warningWindow = Owner().GetInChildren<WarningWindowForAdminPanel>(Among::All);
}

// The result refers to an element found through a local variable, so Defaults() has to hand out a
// view of lasting storage, not a fresh container.
const ConfigProperty& AdminPanelForConfigSettings::PropertyNamed(const std::string& name) {
    const auto properties = DefaultConfigValues::Defaults();
    const auto found = std::ranges::find(properties, name, &ConfigProperty::name);
    if (found == properties.end()) Utils::LogAndCrash("Property with name: " + name + " doesn’t exist");
    return *found;
}

void AdminPanelForConfigSettings::SetValueByName(const std::string& nameProperty, const ConfigValue& value) {
    const ConfigProperty& property = PropertyNamed(nameProperty);
    // Only MorvenexConfigForAdminPanel can write. With any other configuration the cast gives null
    // and the call throws before anything is changed.
    const auto overrides = std::dynamic_pointer_cast<MorvenexConfigForAdminPanel>(_morvenexConfig);
    if (!overrides) Throw<std::logic_error>("{} has no setter", nameProperty);
    overrides->Write(property, value);
}

void AdminPanelForConfigSettings::WarningWindowShow(float minimum, float maximum, AdminPanelSlider& slider) {
    _warningWindow->SetMessage(minimum, maximum, slider);
}

void AdminPanelForConfigSettings::ResetAllValue() {
    for (const ConfigProperty& property : DefaultConfigValues::Defaults()) {
        // The key is removed from the preferences directly, without going through _morvenexConfig.
        if (std::ranges::count(kSparedByReset, property.key) == 0) Prefs().DeleteKey(property.key);
    }
}

void AdminPanelConfigSettingCreate::CreateControls() {
    int row = 0;
    // The row is the property's position in the defaults, so the column follows their order.
    for (const ConfigProperty& property : DefaultConfigValues::Defaults()) CreateControl(property, row++);
}

void AdminPanelConfigSettingCreate::CreateControlsByName() {
    for (const ConfigProperty& property : DefaultConfigValues::Defaults()) {
        // A name that matches no property creates nothing.
        if (property.name == nameCreatingControl) CreateControl(property, 0);
    }
}

void AdminPanelConfigSettingCreate::CreateControl(const ConfigProperty& property, int row) {
    const auto copy = [&](const Prefab& kind) -> Object& {
        // The object's name is the lookup key of AdminPanelControl, so it must stay the exact
        // property name. Only the label gets the spaced form. The control looks for its panel from
        // its parent upward, so AdminPanelForConfigSettings belongs on this object or above it.
        Object& control = Instantiate(kind, {.parent = Owner()}).SetName(std::string(property.name));
        control.GetInChildren<TextGraphic>(Among::All)->text = GetName(property.name);
        // Rows go downward in steps of 80: row 0 is at 80, row 1 at 0 and row 2 at -80.
        return control.SetLocalPosition({0, kRowHeight * static_cast<float>(1 - row), 0});
    };
    if (std::holds_alternative<bool>(property.defaultValue)) {
        copy(toggleTemplate).Add<AdminPanelToggle>();
    } else if (std::holds_alternative<std::string>(property.defaultValue)) {
        MakeDropdown(copy(dropdownTemplate), property);
    } else {
        MakeSlider(copy(sliderTemplate), property);
    }
}

std::string AdminPanelConfigSettingCreate::GetName(std::string_view propertyName) {
    // Reading past the end gives zero, which lets EndsWord look two characters ahead at the last
    // letters.
    const auto at = [&](std::size_t i) { return i < propertyName.size() ? propertyName[i] : '\0'; };
    std::string words;
    for (std::size_t i = 0; i < propertyName.size(); ++i) {
        words += at(i);
        if (EndsWord(at(i), at(i + 1), at(i + 2))) words += ' ';
    }
    return words;
}

void CategorySelectionOnAdminPanel::SetActive(const std::string& groupName) {
    // Every other screen is hidden in the same pass, and a name that fits none hides them all.
    for (const Ref<CanvasGroup>& screen : screens) SetShown(*screen, screen->Owner().Name() == groupName);
}

}  // namespace bv
