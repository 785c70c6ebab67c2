#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "platform/backends/text_record.h"

// The components that start the outside services, once in a run.
namespace bv {

class MorvenexConfig;

/// Starts product analytics, and holds the settings that the other analytics components go by.
class AnalyticsInitialize final : public Component {
public:
    bool enableLogs = false;
    bool productAnalyticsDisabled = false;
    std::string productAnalyticsKey;

private:
    void OnStart() override;
};

/// Starts the attribution service, and tells product analytics how the install came about.
class AttributionObjectScript final : public Component {
public:
    std::string devKey, appID;

private:
    void OnStart() override;
    void OnConversionData(const TextRecord& data) const;

    bool _productAnalyticsDisabled = false;
};

/// Starts the social network's client, and stops time while that covers the game.
class SocialSdkInit final : public Component {
    void OnWake() override;
    static void OnInitFinished();
};

/// Connects to push messaging when the backend service is ready. Messages are only logged.
class PushNotificationComponent final : public Component {
    void OnStart() override { Run(ConnectWhenReady()); }
    Routine ConnectWhenReady();
};

/// Tells product analytics the configuration that this player has, once a fetch has had time to arrive.
class UserPropertiesInitializer final : public Component {
    void OnStart() override;
    Routine SendLater(std::shared_ptr<MorvenexConfig> config);
};

namespace RemoteConfigKeysExtensions {
/// "inter_start_level" gives "Inter Start Level".
std::string FilterForProductAnalytics(std::string_view key);
std::string Capitalize(std::string text);
}  // namespace RemoteConfigKeysExtensions

}  // namespace bv
