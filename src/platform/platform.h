#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bv {

/// Once the platform has started, `Use<PlatformOptions>()` gives them.
struct PlatformOptions {
    std::filesystem::path dataDirectory;  // empty: the user's usual one
    std::string language;                 // empty: from the locale
    bool offline = false, noAds = false;
    /// Such as "2026-03-01T09:00:00", for a run without a window. The calendar then follows the ticks, and worker
    /// threads are waited for at a fixed tick, so that runs repeat.
    std::optional<std::string> virtualDate;
};

/// Provides storage, the device and the outside services to the engine that has just been made.
/// Throws one clear line for a bad option, or a data directory that is unusable or held by another copy.
void StartPlatform(const PlatformOptions& options);

}  // namespace bv
