#pragma once

#include <string>
#include <string_view>

#include "platform/backends/analytics_clients.h"
#include "services/analytics/service_availability.h"

namespace bv {

namespace UserProperties {
inline constexpr std::string_view AsmrHapticEligible = "ASMR Haptic Eligible";
inline constexpr std::string_view SimpleHapticLegit = "iOS Simple Haptic Legit";
inline constexpr std::string_view TrafficType = "Traffic Type";
inline constexpr std::string_view TrafficTypeMessage = "Traffic Type Message";
inline constexpr std::string_view MediaSource = "Media Source";
inline constexpr std::string_view Campaign = "Campaign";
inline constexpr std::string_view ClickId = "Click ID";
inline constexpr std::string_view CampaignId = "Campaign ID";
inline constexpr std::string_view FromSocialNetwork = "From Social Network";
inline constexpr std::string_view AdId = "Ad ID";
inline constexpr std::string_view AdSetId = "AdSet ID";
}  // namespace UserProperties

/// A boolean as the services spell it.
constexpr std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

/// The backend service takes names in lower case, without spaces and of limited length.
/// An empty name fails fast; a long one is logged as an error and cut.
namespace ServiceKeyNames {
std::string NormalizeEventKeyName(std::string_view value);
std::string NormalizeUserPropertyKeyName(std::string_view value);
}  // namespace ServiceKeyNames

/// One of the places that every event goes to.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
    virtual void SetOnceUserProperty(std::string_view key, std::string_view value) = 0;
    virtual void LogEvent(std::string_view eventName, const AnalyticsParameters& parameters) = 0;
};

class ProductAnalytics final : public Analytics {
public:
    void SetUserProperty(std::string_view key, std::string_view value) override;
    void SetOnceUserProperty(std::string_view key, std::string_view value) override;
    void LogEvent(std::string_view eventName, const AnalyticsParameters& parameters) override;
};

/// Drops what comes before the backend service is ready.
class ServiceAnalyticsImpl final : public Analytics {
public:
    explicit ServiceAnalyticsImpl(Ref<ServiceAvailability> availability) : _availability(availability) {}

    void SetUserProperty(std::string_view key, std::string_view value) override;
    void SetOnceUserProperty(std::string_view key, std::string_view value) override { SetUserProperty(key, value); }
    void LogEvent(std::string_view eventName, const AnalyticsParameters& parameters) override;

private:
    Ref<ServiceAvailability> _availability;
};

class LoggingAnalytics final : public Analytics {
public:
    explicit LoggingAnalytics(bool enabled) : _enabled(enabled) {}

    void SetUserProperty(std::string_view key, std::string_view value) override;
    void SetOnceUserProperty(std::string_view key, std::string_view value) override;
    void LogEvent(std::string_view eventName, const AnalyticsParameters& parameters) override;

private:
    bool _enabled;
};

}  // namespace bv
