/*
 * Starts the platform's services in the order of their needs: options, device and calendar, then
 * storage, then the backends. It also hooks saving and network delivery into the current engine's
 * events, so an engine must exist first.
 */
#include "platform/platform.h"

#include "engine/engine.h"
#include "platform/backends/analytics_clients.h"
#include "platform/backends/backend_service.h"
#include "platform/backends/house_ads.h"
#include "platform/backends/network.h"
#include "platform/backends/push_client.h"
#include "platform/backends/remote_config_service.h"
#include "platform/backends/sheets.h"
#include "platform/device/calendar.h"
#include "platform/device/device.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/log_file.h"
#include "platform/storage/preferences.h"

namespace bv {
namespace {

void StartStorage(const std::filesystem::path& path) {
    // Comes first because it takes the lock: a second copy throws here, before it can touch the
    // first one's log or preferences.
    const auto& directory = Provide<DataDirectory>(path.empty() ? DataDirectory::UsualPath() : path);
    Provide<LogFile>(directory.Path() / "log.txt");
    Provide<Preferences>(directory.Path() / "preferences.json");

    Engine& engine = Engine::Current();
    engine.tickBegins.Add([] { Prefs().SaveInBackground(); });
    engine.pauseChanged.Add([](bool paused) {
        if (paused) Prefs().Save();
    });
    // The capture copies the earlier handler before the assignment replaces it, so crash() calls
    // that one and not itself. Preferences are saved first, as the earlier handler may end the
    // process.
    engine.crashHandler = [crash = engine.crashHandler] {
        Prefs().Save();
        crash();
    };
}

void StartBackends() {
    Provide<Network>();
    Engine::Current().tickBegins.Add([] { Use<Network>().DeliverDue(); });
    ProvideLocalRemoteConfig();
    ProvideLocalAnalytics();
    ProvideLocalPush();
    ProvideLocalSheets();
    Provide<AdMediation, HouseAds>();
    // Last, so that its worker has ended before anything that it uses goes.
    ProvideLocalBackendService();
}

}  // namespace

void StartPlatform(const PlatformOptions& options) {
    Provide<PlatformOptions>(options);
    // The options are checked before anything is written to the disk.
    Provide<Device>(options.language, !options.offline);
    // A malformed date throws here, while no folder has been made yet.
    Provide<Calendar>(options.virtualDate);
    StartStorage(options.dataDirectory);
    StartBackends();
}

}  // namespace bv
