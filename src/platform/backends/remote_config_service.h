#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/locator.h"
#include "platform/backends/text_record.h"

namespace bv {

struct RemoteValue {
    /// Static stands for a key that the service does not hold.
    enum class Source { Static, Default, Remote };

    std::string text;
    Source source = Source::Static;

    // None if the text is not of that kind.
    std::optional<std::int64_t> Integer() const;
    std::optional<bool> Boolean() const;
    std::string_view SourceName() const;
};

class RemoteConfigService {
public:
    using Minutes = std::chrono::duration<double, std::ratio<60>>;

    virtual ~RemoteConfigService() = default;
    virtual void SetDefaults(TextRecord defaults) = 0;
    /// Asks the server, unless the last answer is younger than the expiry. Completes on the main thread, whether
    /// it succeeded or not; a failure leaves what was fetched before.
    virtual void Fetch(Minutes expiry, Action completed) = 0;
    /// Reads see fetched values only from here on.
    virtual void ActivateFetched() = 0;
    virtual RemoteValue GetValue(std::string_view key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;
};

/// The file in the data directory that the local service serves.
std::filesystem::path RemoteConfigPath();
void ProvideLocalRemoteConfig();

}  // namespace bv
