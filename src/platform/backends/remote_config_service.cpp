/*
 * Serves settings from a file in the data directory, with defaults behind them. Fetched values
 * pass through two stages: Fetch reads the file into _fetched, and ActivateFetched copies that to
 * _active, where reads look first. A key found neither there nor among the defaults gives an empty
 * text with the source Static.
 */
#include "platform/backends/remote_config_service.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "platform/backends/network.h"
#include "platform/device/calendar.h"
#include "platform/storage/data_directory.h"

namespace bv {
namespace {

class LocalRemoteConfig final : public RemoteConfigService {
public:
    void SetDefaults(TextRecord defaults) override { _defaults = std::move(defaults); }

    void Fetch(Minutes expiry, Action completed) override {
        Network& network = Use<Network>();
        network.Answer(network.remoteConfig, [this, expiry, completed] {
            // Freshness is judged when the answer arrives, not at the call. Of two quick fetches,
            // the second can therefore find the first one's result and read nothing.
            if (!IsFresh(expiry)) AskServer();
            completed();
        });
    }

    // Copies rather than moves, so activating again without a new fetch changes nothing.
    void ActivateFetched() override { _active = _fetched; }

    RemoteValue GetValue(std::string_view key) const override {
        if (const auto it = _active.find(key); it != _active.end())
            return {it->second, RemoteValue::Source::Remote};
        if (const auto it = _defaults.find(key); it != _defaults.end())
            return {it->second, RemoteValue::Source::Default};
        return {};
    }

    std::vector<std::string> Keys() const override {
        TextRecord all = _active;
        // Insert leaves keys that are already there alone, so a key held by both appears once.
        all.insert(_defaults.begin(), _defaults.end());
        std::vector<std::string> keys;
        for (const auto& [key, value] : all) keys.push_back(key);
        return keys;
    }

private:
    bool IsFresh(Minutes expiry) const {
        if (!_fetchedAt) return false;
        const auto age = Use<Calendar>().Now().value - _fetchedAt->value;
        // A clock that was set back gives a negative age, which counts as stale. With an expiry of
        // 60 minutes an age of 59 is fresh and one of 60 is not; an expiry of 0 asks every time.
        return age.count() >= 0 && age < expiry;
    }

    void AskServer() {
        if (!Network::Works(Use<Network>().remoteConfig)) {
            return Log::Info("Fetching the remote configuration failed: the service is out of reach");
        }
        try {
            const auto record = ReadTextRecord(RemoteConfigPath());
            if (!record) {
                return Log::Info("Fetching the remote configuration failed: there is no {}",
                                 RemoteConfigPath().string());
            }
            _fetched = *record;
            // Set only after a successful read, so a failure does not hold back the next attempt.
            _fetchedAt = Use<Calendar>().Now();
        } catch (const std::runtime_error& error) {
            Log::Warning("Fetching the remote configuration failed: {}", error.what());
        }
    }

    TextRecord _defaults, _fetched, _active;
    std::optional<DateTime> _fetchedAt;
};

}  // namespace

std::optional<std::int64_t> RemoteValue::Integer() const {
    return ParseNumber<std::int64_t>(Trim(text));
}

std::optional<bool> RemoteValue::Boolean() const {
    std::string word(Trim(text));
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes outside ASCII can have.
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    return std::nullopt;
}

std::string_view RemoteValue::SourceName() const {
    constexpr std::string_view kNames[] = {"StaticValue", "DefaultValue", "RemoteValue"};
    // Indexed by the enum, so the names must stay in the order of Source.
    return kNames[static_cast<int>(source)];
}

std::filesystem::path RemoteConfigPath() {
    return Use<DataDirectory>().Path() / "remote-config.json";
}

void ProvideLocalRemoteConfig() {
    Provide<RemoteConfigService, LocalRemoteConfig>();
}

}  // namespace bv
