/*
 * Records analytics calls as lines of JSON in one file of the data directory. Four clients, for
 * product, service, social and attribution analytics, share a `Journal` and mark their lines with
 * a backend name. The social and attribution clients also report back through events, once
 * `Network` answers.
 */
#include "platform/backends/analytics_clients.h"

#include <atomic>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/backends/network.h"
#include "platform/device/calendar.h"
#include "platform/storage/data_directory.h"

namespace bv {
namespace {

using Json = nlohmann::ordered_json;

/// Safe to write from any thread.
class Journal {
public:
    void AddEvent(std::string_view backend, std::string_view name, const AnalyticsParameters& parameters) {
        Json line = Begin(backend);
        line["event"] = name;
        // Starting from an object makes an event without parameters write `{}` rather than `null`.
        // Add no key to `line` after this: `ordered_json` keeps its members in a vector, so
        // growing it could invalidate `params`.
        Json& params = line["params"] = Json::object();
        for (const auto& entry : parameters)
            std::visit([&](const auto& v) { params[entry.first] = v; }, entry.second);
        Append(line);
    }

    // `once` merely marks the line; whether the property was set before isn't checked here.
    void AddProperty(std::string_view backend, std::string_view name, std::string_view value, bool once = false) {
        Json line = Begin(backend);
        line["property"] = name;
        line["value"] = value;
        if (once) line["once"] = true;
        Append(line);
    }

private:
    // 4 × 1,048,576 = 4,194,304 bytes.
    static constexpr std::size_t kCapBytes = 4 << 20;

    static Json Begin(std::string_view backend) {
        return {{"time", Use<Calendar>().Now().IsoText()}, {"backend", backend}};
    }

    void Append(const Json& line) {
        const std::lock_guard lock(_mutex);
        try {
            // An indent of -1 keeps the record on one line, as line breaks inside strings are
            // escaped. `replace` swaps invalid UTF-8 for U+FFFD; the default would throw an error
            // that the `catch` below doesn't take.
            AppendLine(_path, line.dump(-1, ' ', false, Json::error_handler_t::replace), kCapBytes);
            _failing = false;
        } catch (const std::system_error& error) {
            // Warns once per run of failures: fail, fail, success, fail gives two warnings.
            if (!std::exchange(_failing, true)) Log::Warning("Analytics are being dropped: {}", error.what());
        }
    }

    // Looked up once, when the journal is made, so `DataDirectory` must be provided by then.
    const std::filesystem::path _path = Use<DataDirectory>().Path() / "analytics.jsonl";
    std::mutex _mutex;
    bool _failing = false;
};

class LocalProductAnalytics final : public ProductAnalyticsClient {
public:
    void Init(const std::string&, bool logging) override {
        if (logging) Log::Info("Product analytics started");
    }
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        Use<Journal>().AddEvent("product", name, parameters);
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        Use<Journal>().AddProperty("product", name, value);
    }
    void SetOnceUserProperty(std::string_view name, std::string_view value) override {
        Use<Journal>().AddProperty("product", name, value, true);
    }
};

class LocalServiceAnalytics final : public ServiceAnalyticsClient {
public:
    void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        if (_collecting) Use<Journal>().AddEvent("service", name, parameters);
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        if (_collecting) Use<Journal>().AddProperty("service", name, value);
    }

private:
    // Starts off, and what arrives while it is off is dropped, not kept for later.
    std::atomic<bool> _collecting = false;
};

class LocalSocial final : public SocialClient {
public:
    void Init() override {
        Use<Network>().Answer(Use<Network>().social, [this] {
            // Set before `initFinished`, which is raised on failure too, so listeners have to ask
            // `IsInitialized()` for the outcome.
            _initialized = !Use<Network>().social.failing;
            initFinished();
        });
    }
    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override { LogAppEvent("App Activated", {}); }
    void LogAppEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        Use<Journal>().AddEvent("social", name, parameters);
    }

private:
    bool _initialized = false;
};

class LocalAttribution final : public AttributionClient {
public:
    void Start(const std::string&, const std::string&) override {
        Use<Network>().Answer(Use<Network>().attribution, [this] { DeliverConversionData(); });
    }
    void SendEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        Use<Journal>().AddEvent("attribution", name, parameters);
    }

private:
    // Ends in one of three ways: an unreadable record or a failing service raises
    // `conversionDataFailed`, an empty result raises nothing, and otherwise the record is
    // delivered. The file is read first, so without a record even a failing service stays silent.
    void DeliverConversionData() {
        std::optional<TextRecord> record;
        try {
            record = ReadTextRecord(Use<DataDirectory>().Path() / "attribution.json");
        } catch (const std::runtime_error& error) {
            return conversionDataFailed(error.what());
        }
        if (!record) return;
        if (!Network::Works(Use<Network>().attribution)) return conversionDataFailed("the service is out of reach");
        conversionDataReceived(*record);
    }
};

}  // namespace

void ProvideLocalAnalytics() {
    // The clients look the journal up at each write, so it has to be provided before the first
    // event is logged.
    Provide<Journal>();
    Provide<ProductAnalyticsClient, LocalProductAnalytics>();
    Provide<ServiceAnalyticsClient, LocalServiceAnalytics>();
    Provide<SocialClient, LocalSocial>();
    Provide<AttributionClient, LocalAttribution>();
}

}  // namespace bv
