#include "platform/platform.h"

#include "engine/engine.h"
#include "platform/device/calendar.h"
#include "platform/device/device.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/log_file.h"
#include "platform/storage/preferences.h"

namespace bv {
namespace {

void StartStorage(const std::filesystem::path& path) {
    const auto& directory = Provide<DataDirectory>(path.empty() ? DataDirectory::UsualPath() : path);
    Provide<LogFile>(directory.Path() / "log.txt");
    Provide<Preferences>(directory.Path() / "preferences.json");

    Engine& engine = Engine::Current();
    engine.tickBegins.Add([] { Prefs().SaveInBackground(); });
    engine.pauseChanged.Add([](bool paused) {
        if (paused) Prefs().Save();
    });
    engine.crashHandler = [crash = engine.crashHandler] {
        Prefs().Save();
        crash();
    };
}

}  // namespace

void StartPlatform(const PlatformOptions& options) {
    // The options are checked before anything is written to the disk.
    Provide<Device>(options.language, !options.offline);
    Provide<Calendar>(options.virtualDate);
    StartStorage(options.dataDirectory);
}

}  // namespace bv
