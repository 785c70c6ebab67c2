/*
 * Sends user properties and events to three places: a product analytics client, a backend service
 * and the log. The first gets names and values as they are. The service is stricter, so names are
 * normalised and event values turned into text on the way, and nothing is sent until it is
 * initialised. The log takes part only if it was enabled at construction.
 */
#include "services/analytics/analytics_backends.h"

#include "engine/core/locator.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "services/diagnostics/utils.h"

namespace bv {
namespace {

std::string NormalizeKeyName(std::string_view value, std::size_t maxLength, std::string_view kind) {
    if (value.empty()) {
        Utils::LogAndCrash(
            fmt::format("Length of a {} key name must be at least 1 in length, but was \"\".", kind));
    }
    std::string name(Trim(value));
    // Trimming comes first, or spaces at the ends would turn into underscores: " Level Up " gives
    // "level_up". The cast to `unsigned char` is needed because `std::tower` is undefined for
    // negative values, which a plain `char` may hold.
    for (char& c : name) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name.size() > maxLength) {
        Log::Error("Length of {} key name exceeds {}. Error logged with \"{}\".", kind, maxLength, name);
    }
    // Cuts by bytes and leaves shorter names whole. Two long names that differ only past the limit
    // become the same key.
    return name.substr(0, maxLength);
}

// Numbers become decimal text, strings are passed as they are, and the remaining kind, a list,
// leaves only a marker.
std::string AsText(const AnalyticsValue& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return "string[]";  // the items of a list travel as parameters of their own
}

}  // namespace

std::string ServiceKeyNames::NormalizeEventKeyName(std::string_view value) {
    // The same limit of 40 serves for event names and for the keys of their parameters, as
    // `LogEvent` sends both through here.
    return NormalizeKeyName(value, 40, "event");
}

std::string ServiceKeyNames::NormalizeUserPropertyKeyName(std::string_view value) {
    return NormalizeKeyName(value, 24, "user property");
}

void ProductAnalytics::SetUserProperty(std::string_view key, std::string_view value) {
    Use<ProductAnalyticsClient>().SetUserProperty(key, value);
}

void ProductAnalytics::SetOnceUserProperty(std::string_view key, std::string_view value) {
    Use<ProductAnalyticsClient>().SetOnceUserProperty(key, value);
}

void ProductAnalytics::LogEvent(std::string_view eventName, const AnalyticsParameters& parameters) {
    Use<ProductAnalyticsClient>().LogEvent(eventName, parameters);
}

void ServiceAnalyticsImpl::SetUserProperty(std::string_view key, std::string_view value) {
    if (!_availability->ServiceInitialized()) return;
    // Only the key is normalised; the value goes out as given.
    Use<ServiceAnalyticsClient>().SetUserProperty(ServiceKeyNames::NormalizeUserPropertyKeyName(key), value);
}

void ServiceAnalyticsImpl::LogEvent(std::string_view eventName, const AnalyticsParameters& parameters) {
    // Returns before any name is normalised, so a bad name shows up only once the service is
    // ready.
    if (!_availability->ServiceInitialized()) return;
    AnalyticsParameters texts;
    for (const auto& [key, value] : parameters) {
        const std::string name = ServiceKeyNames::NormalizeEventKeyName(key);
        // The service keeps "value" for itself.
        texts.emplace_back(name == "value" ? "param_value" : name, AsText(value));
    }
    Use<ServiceAnalyticsClient>().LogEvent(ServiceKeyNames::NormalizeEventKeyName(eventName), texts);
}

void LoggingAnalytics::SetUserProperty(std::string_view key, std::string_view value) {
    if (_enabled) Log::Info("[Analytics Manager]: SetUserProperty: ({}, {})", key, value);
}

void LoggingAnalytics::SetOnceUserProperty(std::string_view key, std::string_view value) {
    if (_enabled) Log::Info("[Analytics Manager]: SetOnceUserProperty: ({}, {})", key, value);
}

void LoggingAnalytics::LogEvent(std::string_view eventName, const AnalyticsParameters&) {
    // Logs the name alone and leaves out the parameters.
    if (_enabled) Log::Info("[Analytics Manager]: {}", eventName);
}

}  // namespace bv
