/*
 * Starts the outside services and feeds user properties to product analytics. The components run
 * independently: attribution reports through callbacks, push messaging polls until the backend
 * service is ready, and the configuration is sent after a fixed number of steps.
 * `productAnalyticsDisabled` holds back what goes to product analytics, but attribution, the
 * social client and push messaging start regardless.
 */
#include "services/analytics/analytics_start_up.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/find.h"
#include "platform/backends/push_client.h"
#include "services/analytics/analytics_backends.h"
#include "services/analytics/haptic_eligibility.h"
#include "services/config/build_manifest.h"
#include "services/config/morvenex_config.h"
#include "services/diagnostics/utils.h"

namespace bv {
namespace {

// Counted in engine steps, not seconds: at 60 steps a second the wait is 6 seconds, at 30 it is
// 12.
constexpr int kStepsBeforeUserProperties = 360;

// Looks the settings up by object name and dereferences the result, so the scene needs an object
// called "AnalyticsManager" that carries `AnalyticsInitialize`.
bool ProductAnalyticsDisabled() {
    return FindOn<AnalyticsInitialize>("AnalyticsManager")->productAnalyticsDisabled;
}

// Returns the value as well as sending it, so that the caller can branch on it. If the entry is
// missing, nothing is sent and "Unknown" goes back to the caller only.
std::string SetIfPresent(const TextRecord& data, std::string_view entry, std::string_view property) {
    const auto found = data.find(entry);
    if (found == data.end()) return "Unknown";
    Use<ProductAnalyticsClient>().SetUserProperty(property, found->second);
    return found->second;
}

}  // namespace

void AnalyticsInitialize::OnStart() {
    if (productAnalyticsDisabled) return;
    auto& client = Use<ProductAnalyticsClient>();
    // Init comes first, so that the client has its key before it is handed a property.
    client.Init(productAnalyticsKey, IsDebugBuild());
    client.SetOnceUserProperty(UserProperties::AsmrHapticEligible,
                               BoolText(HapticEligibilityFactory::Find()->Continuous()));
}

void AttributionObjectScript::OnStart() {
    auto& client = Use<AttributionClient>();
    // Both listeners are in place before Start, so a result that arrives quickly is not missed.
    client.conversionDataReceived.Listen(*this, [this](const TextRecord& data) { OnConversionData(data); });
    client.conversionDataFailed.Listen(*this,
                                       [](const std::string& why) { Log::Warning("No conversion data: {}", why); });
    client.Start(devKey, appID);
    _productAnalyticsDisabled = ProductAnalyticsDisabled();
}

// Traffic type and message are sent for any install, the campaign details only when the status is
// exactly "Non-organic". A record without a status yields "Unknown" and stops there too.
void AttributionObjectScript::OnConversionData(const TextRecord& data) const {
    if (_productAnalyticsDisabled) return;
    Log::Info("Conversion data received");
    const std::string status = SetIfPresent(data, "status", UserProperties::TrafficType);
    SetIfPresent(data, "message", UserProperties::TrafficTypeMessage);
    if (status != "Non-organic") return;
    SetIfPresent(data, "media_source", UserProperties::MediaSource);
    SetIfPresent(data, "campaign", UserProperties::Campaign);
    SetIfPresent(data, "click_id", UserProperties::ClickId);
    SetIfPresent(data, "is_social", UserProperties::FromSocialNetwork);
    SetIfPresent(data, "campaign_id", UserProperties::CampaignId);
    SetIfPresent(data, "ad_id", UserProperties::AdId);
    SetIfPresent(data, "adset_id", UserProperties::AdSetId);
}

void SocialSdkInit::OnWake() {
    auto& client = Use<SocialClient>();
    // A client that is already initialised is only activated; Init and the listeners are for the
    // first time.
    if (client.IsInitialized()) return client.ActivateApp();
    client.initFinished.Listen(*this, OnInitFinished);
    // Scale 0 freezes game time while the game is hidden. Coming back sets it to 1, whatever it
    // was before.
    client.gameShown.Listen(*this, [](bool isGameShown) { Time().scale = isGameShown ? 1 : 0; });
    client.Init();
}

void SocialSdkInit::OnInitFinished() {
    auto& client = Use<SocialClient>();
    // The signal says that initialisation has ended, not that it worked, hence the check before
    // activating.
    if (!client.IsInitialized()) Utils::LogAndCrash("The social network's client failed to initialise");
    client.ActivateApp();
    Log::Info("The social network's client is initialised");
}

// Polls once a step. If the backend service never becomes ready, this keeps waiting and push
// messaging is never connected. Listening starts before Connect, so that an early token is caught.
Routine PushNotificationComponent::ConnectWhenReady() {
    const Ref<ServiceAvailability> availability = ServiceAvailabilityFactory::Find();
    while (!availability->ServiceInitialized()) co_await NextStep();

    auto& client = Use<PushClient>();
    client.tokenReceived.Listen(*this, [](const std::string&) {
        // Logs get passed around, so the token itself stays out of them.
        if (IsDebugBuild()) Log::Info("Received Registration Token");
    });
    client.messageReceived.Listen(*this, [](const PushMessage& message) {
        if (IsDebugBuild()) Log::Info("Received a new message from: {}", message.from);
    });
    client.Connect();
}

void UserPropertiesInitializer::OnStart() {
    if (!ProductAnalyticsDisabled()) Run(SendLater(MorvenexRemoteConfigFactory::Create()));
}

// The configuration is passed by value, so the routine shares ownership of it over all the steps
// it waits. In a build that is not for distribution, `MorvenexConfigForAdminPanel` returns no keys
// and the loop sends nothing.
Routine UserPropertiesInitializer::SendLater(std::shared_ptr<MorvenexConfig> config) {
    for (int step = 0; step < kStepsBeforeUserProperties; ++step) co_await NextStep();
    for (const std::string& key : config->Keys()) {
        Use<ProductAnalyticsClient>().SetUserProperty(RemoteConfigKeysExtensions::FilterForProductAnalytics(key),
                                                      config->Value(key));
    }
}

// Each piece is followed by a space, so "inter_start_level" first becomes "Inter Start Level " and
// Trim takes off the last one.
std::string RemoteConfigKeysExtensions::FilterForProductAnalytics(std::string_view key) {
    std::string words;
    for (const std::string& piece : Split(key, '_')) words += Capitalize(piece) + ' ';
    return std::string(Trim(words));
}

std::string RemoteConfigKeysExtensions::Capitalize(std::string text) {
    // std::toupper is undefined for negative values, which a plain char may hold, hence the cast.
    // The check keeps an empty piece from being indexed.
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace bv
