#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Every value that can be tuned without a new release: type, property, key constant, key, built-in default.
// The facade, the defaults, the overrides and the admin panel's list all follow from this table.
// clang-format off
#define BV_CONFIG_VALUES(X) \
    X(int, BannerAdStartingLevel, ConfigBannerAdStartingLevelKey, "banner_start_level", 1) \
    X(int, InterstitialAdFrequencySeconds, ConfigInterstitialAdFrequencySecondsKey, "inter_ad_freq_seconds", 0) \
    X(int, InterstitialAdShowAmount, ConfigInterstitialAdShowAmountKey, "inter_ad_show_amount", 1) \
    X(int, InterstitialAdSkipAmount, ConfigInterstitialAdSkipAmountKey, "inter_ad_skip_amount", 0) \
    X(int, InterstitialAdStartingLevel, ConfigInterstitialAdStartingLevelKey, "inter_start_level", 2) \
    X(float, ConfigContinuousHapticDuration, ConfigContinuousHapticDurationKey, "continuous_haptic_duration", 20.f) \
    X(bool, ContinuousHapticEnabled, ConfigContinuousHapticKey, "continuous_haptic_enabled", true) \
    X(float, ConfigContinuousHapticIntensity, ConfigContinuousHapticIntensityKey, "continuous_haptic_intensity", 0.36f) \
    X(float, ConfigContinuousHapticSharpness, ConfigContinuousHapticSharpnessKey, "continuous_haptic_sharpness", 0.16f) \
    X(float, BladeGrowthRate, ConfigBladeGrowthRate, "blade_growth_rate", 1.f) \
    X(int, HapticFramesSkipCount, ConfigHapticFramesSkipKey, "haptic_frames_skip", 3) \
    X(bool, HeroWobblingHead, ConfigHeroWobblingHeadKey, "hero_wobbling_head", false) \
    X(bool, OptimizedSlicing, ConfigOptimizedSlicingKey, "optimized_slicing", false) \
    X(bool, RandomizeLevels, ConfigRandomizeLevelsKey, "randomize_levels", false) \
    X(int, ShopStartLevel, ConfigShopStartLevel, "shop_start_level", 12) \
    X(float, SlicingAngularDrag, ConfigSlicingAngularDragKey, "slicing_angular_drag", 22.f) \
    X(int, ChestBoxDeltaPercentage, ConfigChestBoxDeltaPercentageKey, "chestbox_delta_percentage", 10) \
    X(std::string, GetXButtonType, ConfigFinalScreenGetXButtonType, "final_screen_get_x_button_type", "countdown") \
    X(bool, LocationFinishedScreenEnabled, ConfigLocationFinishedScreenEnabled, "location_finished_screen_enabled", false) \
    X(bool, ShowGdprConsentForm, ConfigShowGdprConsentFormKey, "show_gdpr_consent_form", true) \
    X(bool, BackgroundMusicLoopEnabled, ConfigBackgroundMusicLoopKey, "bg_music_loop_enabled", false) \
    X(int, AntiAliasingLevel, ConfigAntiAliasingLevelKey, "anti_aliasing_level", 0) \
    X(int, NativeShopPopUpEnabled, ConfigNativeShopPopUpEnabledKey, "native_shop_popup_enabled", 0) \
    X(int, VipScreenLevelStart, ConfigVipScreenLevelStartKey, "vip_screen_level_start", 7) \
    X(int, VipScreenOptionIndex, ConfigVipScreenOptionIndexKey, "vip_screen_option_index", 0)
// clang-format on

namespace bv {

namespace MorvenexConfigValues {
#define BV_KEY(Type, Name, Constant, key, fallback) inline constexpr std::string_view Constant = key;
BV_CONFIG_VALUES(BV_KEY)
#undef BV_KEY
}  // namespace MorvenexConfigValues

using ConfigValue = std::variant<int, float, bool, std::string>;

struct ConfigProperty {
    std::string_view name;  // such as "BladeGrowthRate"
    std::string_view key;
    ConfigValue defaultValue;  // which also gives the type
};

namespace DefaultConfigValues {
/// In the order of the table.
std::span<const ConfigProperty> Defaults();
}  // namespace DefaultConfigValues

/// The tuning values, each with a getter of its property's name: `config->BladeGrowthRate()`.
/// A read never blocks, and gives the built-in default until a fetched value has been activated.
class MorvenexConfig {
public:
    virtual ~MorvenexConfig() = default;

#define BV_GETTER(Type, Name, Constant, key, fallback) Type Name() const;
    BV_CONFIG_VALUES(BV_GETTER)
#undef BV_GETTER

    /// In the type of the property's default.
    virtual ConfigValue Read(const ConfigProperty& property) const = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual std::string Value(std::string_view key) const = 0;
};

/// Lets a developer override each value with a preference that is named like its key.
class MorvenexConfigForAdminPanel final : public MorvenexConfig {
public:
    explicit MorvenexConfigForAdminPanel(std::shared_ptr<MorvenexConfig> live)
        : _remoteConfigPresenter(std::move(live)) {}

    ConfigValue Read(const ConfigProperty& property) const override;
    /// Throws if the value is not of the property's type.
    void Write(const ConfigProperty& property, const ConfigValue& value);
    std::vector<std::string> Keys() const override { return {}; }
    std::string Value(std::string_view) const override { return "0"; }

private:
    std::shared_ptr<MorvenexConfig> _remoteConfigPresenter;
};

namespace MorvenexRemoteConfigFactory {

inline constexpr const char* RemoteConfigTagValue = "RemoteConfig";

/// The live values in a distribution build, and in any other a `MorvenexConfigForAdminPanel` around them.
/// Throws if no object has the tag and a `RemoteConfigComponent`.
std::shared_ptr<MorvenexConfig> Create();

}  // namespace MorvenexRemoteConfigFactory
}  // namespace bv
