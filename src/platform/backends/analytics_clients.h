#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/locator.h"
#include "platform/backends/text_record.h"

// The four services that are told what the player does. None of them reports a failure back.
namespace bv {

using AnalyticsValue = std::variant<int, std::string, std::vector<std::string>>;
/// In the order in which they are sent.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

class ProductAnalyticsClient {
public:
    virtual ~ProductAnalyticsClient() = default;
    virtual void Init(const std::string& applicationKey, bool logging) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    /// The service keeps the first value that it is given.
    virtual void SetOnceUserProperty(std::string_view name, std::string_view value) = 0;
};

/// The backend service's own analytics. Safe to call from any thread.
class ServiceAnalyticsClient {
public:
    virtual ~ServiceAnalyticsClient() = default;
    /// Until this is switched on, calls are dropped.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

class SocialClient {
public:
    Event<> initFinished;   // whether it succeeded or not
    Event<bool> gameShown;  // false while the service covers the game with a view of its own

    virtual ~SocialClient() = default;
    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

class AttributionClient {
public:
    static constexpr std::string_view kLevelAchieved = "level_achieved", kLevelParameter = "level";

    /// How the install came about: status, message, media_source, campaign, click_id, is_social, campaign_id, ad_id
    /// and adset_id, each if known.
    Event<const TextRecord&> conversionDataReceived;
    Event<const std::string&> conversionDataFailed;

    virtual ~AttributionClient() = default;
    virtual void Start(const std::string& developerKey, const std::string& applicationId) = 0;
    virtual void SendEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

/// All four write a line for each call to analytics.jsonl in the data directory, and need no keys.
/// The conversion data is attribution.json there.
void ProvideLocalAnalytics();

}  // namespace bv
