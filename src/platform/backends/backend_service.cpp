/*
 * Checks on a worker thread whether the data directory can be used, and hands the verdict to the
 * caller's continuation. The request first passes through the readiness link, so the check starts
 * on a later tick.
 */
#include "platform/backends/backend_service.h"

#include <thread>

#include <unistd.h>

#include "platform/backends/network.h"
#include "platform/device/calendar.h"
#include "platform/storage/data_directory.h"

namespace bv {
namespace {

class LocalBackendService final : public BackendService {
public:
    void CheckAndFixDependencies(Continuation continuation) override {
        Network& network = Use<Network>();
        network.Answer(network.readiness, [this, continuation] { StartCheck(continuation); });
    }

private:
    void StartCheck(const Continuation& continuation) {
        // The path and the failing flag are captured here, before the thread starts, so the worker
        // itself touches neither service.
        _workers.emplace_back(
            [continuation, directory = Use<DataDirectory>().Path(), failing = Use<Network>().readiness.failing] {
                const bool usable = !failing && access(directory.c_str(), R_OK | W_OK | X_OK) == 0;
                continuation(usable ? DependencyStatus::Available : DependencyStatus::UnavailableStorage);
            });
        // A run that has to repeat must get its answer at the same tick every time.
        if (Use<Calendar>().IsVirtual()) _workers.clear();
    }

    // Destroying a jthread joins it, so clearing or destroying this list waits for the checks
    // under way.
    std::vector<std::jthread> _workers;
};

}  // namespace

std::string_view NameOf(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableStorage";
}

void ProvideLocalBackendService() {
    Provide<BackendService, LocalBackendService>();
}

}  // namespace bv
