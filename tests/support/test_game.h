#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/find.h"
#include "platform/backends/text_record.h"
#include "platform/platform.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "screens/state/base_game_wrapper.h"
#include "support/test_engine.h"

namespace bv {

/// A new folder that goes when this does.
class TempDirectory {
public:
    std::filesystem::path File(std::string_view name = "") const { return _folder.Path() / name; }
    void WriteFile(std::string_view name, std::string_view text) const;
    /// Empty if there is no such file.
    std::string FileText(std::string_view name) const;

    /// What a backend has got since the last call: `Level Started {"level":3}` for an event (without the braces if
    /// it has no parameters), `Campaign=spring` for a property. The empty name stands for all, each with its name
    /// first.
    std::vector<std::string> TakeAnalytics(std::string_view backend = "product");

private:
    TemporaryDirectory _folder{"bladevault-test"};
};

/// English, and the morning of 1 March 2026.
PlatformOptions TestOptions();

/// An engine on the real platform, in a temporary data directory. The service objects are yet to be started.
/// A forced crash returns, and so ends in an exception.
class TestPlatform : public TempDirectory, public TestEngine {
public:
    explicit TestPlatform(PlatformOptions options = TestOptions());

    /// Adds the service objects with the ads active, and ticks until the remote values have arrived.
    void StartServices();
    int Crashes() const { return _crashes; }

    /// Watches the video that has just been asked for to its end, and closes it.
    void WatchAd();

private:
    int _crashes = 0;
};

/// The same with the services running, and what they sent while starting already taken.
class TestGame : public TestPlatform {
public:
    explicit TestGame(const Preferences::Values& preferences = {}, const TextRecord& remote = {},
                      PlatformOptions options = TestOptions());

    BaseGameWrapper& State() const { return *FindOn<BaseGameWrapper>("GameWrapper"); }
};

}  // namespace bv
