/*
 * Builds the root objects that carry the long-lived services, and two advertising pieces that a
 * level attaches to its own objects. AddServices creates a root switched off, lets one builder add
 * components and fill in their fields, and then makes the root persistent and switches it on. The
 * builders receive nothing but the object; whatever else they need, such as the build type or the
 * no-ads option, they ask of the platform.
 */
#include "content/scenes/services.h"

#include "content/ui/kit.h"
#include "engine/core/locator.h"
#include "engine/scene/scenes.h"
#include "platform/device/device.h"
#include "platform/platform.h"
#include "screens/state/base_game_wrapper.h"
#include "services/ads/banner_background.h"
#include "services/ads/dravo_ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_start_up.h"
#include "services/config/build_manifest.h"
#include "services/config/remote_config.h"
#include "services/diagnostics/fps_counter.h"
#include "services/diagnostics/fps_data_source.h"

namespace bv {
namespace {

constexpr double kConfigExpiryMinutes = 60;

// The local services want no secret, so the application's identifier stands in every key's place.

void BuildAnalytics(Object& object) {
    object.SetTag("AnalyticsManager");
    auto& settings = object.Add<AnalyticsInitialize>();
    settings.enableLogs = IsDebugBuild();
    settings.productAnalyticsKey = Device::ApplicationIdentifier();
    object.Add<ServiceAvailabilityComponent>();
    object.Add<AnalyticsManager>();
    auto& attribution = object.Add<AttributionObjectScript>();
    attribution.devKey = attribution.appID = Device::ApplicationIdentifier();
    object.Add<SocialSdkInit>();
    object.Add<PushNotificationComponent>();
}

void BuildRemoteConfig(Object& object) {
    object.SetTag(MorvenexRemoteConfigFactory::RemoteConfigTagValue);
    auto& config = object.Add<RemoteConfigComponent>();
    // This is a different test from the IsDebugBuild that governs the analytics logs, so do not
    // treat the two settings as opposites.
    config.productionBuild = IsDistributionBuild();
    config.timespan = kConfigExpiryMinutes;
    object.Add<UserPropertiesInitializer>();
}

void BuildGameWrapper(Object& object) {
    object.Add<BaseGameWrapper>();
    object.Add<AudioListenerController>();
}

void BuildSkipController(Object& object) {
    object.Add<InterstitialSkipConfigurationMonoBehaviour>();
}

void BuildFpsPanel(Object& object) {
    object.SetTag(FpsFactory::kTag).Add<FPSSettings>();
    auto& source = object.Add<FpsDataSourceMonoBehaviour>();
    // The resume delay below has to stay longer than this range: 120 frames against 60. Raise them
    // together.
    source.frameRange = 60;
    source.lowestFpsCountValue = 6;
    source.thresholdFpsValue = 30;
    source.frameCountDelayValueOnResume = 120;  // outlasts the window that holds the first slow frames
}

void BuildAds(Object& object) {
    // The child is switched off on its own account, so activating "InitObject" at the end of
    // AddServices does not start it.
    Object& ads = object.AddChild("AdsManager").SetTag("AdsManager").SetActive(false);
    ads.Add<AdsInitialize>().SetMediationProductionKey(Device::ApplicationIdentifier());
    ads.Add<AdsManager>().noAdsBuild = Use<PlatformOptions>().noAds;
}

}  // namespace

void AddServices(Scene& scene) {
    const auto add = [&](const char* name, void (*build)(Object&)) {
        // Off while it is being built, so that no component is active with half of its settings.
        Object& object = scene.AddRoot(name).SetActive(false);
        build(object);
        object.MakePersistent().SetActive(true);
    };
    add("AnalyticsManager", BuildAnalytics);
    add("RemoteConfig", BuildRemoteConfig);
    add("GameWrapper", BuildGameWrapper);
    add("InterstitialSkipController", BuildSkipController);
    add("FPSPanel", BuildFpsPanel);
    add("InitObject", BuildAds);
}

DravoAdsManager& AddAdGate(Object& gameManager) {
    auto& gate = gameManager.Add<DravoAdsManager>();
    // The options sit on the same object as the gate, so both last as long as the game manager.
    gate._interstitialOptions = gameManager.Add<InterstitialOptions>();
    return gate;
}

void AddBannerStrip(Object& canvas) {
    // Without ads the strip is still created, but in a clear colour, so code that looks for it
    // finds it.
    const Color color = Use<PlatformOptions>().noAds ? kClear : ui::kInk;
    Object& strip = ui::Shape(canvas, "AdsBackground", ui::Bottom(0, 0, 0, 0), color).Owner().SetActive(false);
    // The pivot is the middle of the bottom edge, so a change of height moves the top edge and
    // leaves the bottom in place.
    RectOf(strip).SetPivot({0.5f, 0}).SetAnchoredPosition({});
    strip.Add<AdsBackgroundRescalingMonoBehaviour>();
}

}  // namespace bv
