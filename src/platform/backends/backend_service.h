#pragma once

#include <functional>
#include <string_view>

namespace bv {

enum class DependencyStatus { Available, UnavailableStorage };
std::string_view NameOf(DependencyStatus status);

/// The service behind remote configuration, push messages and one of the analytics backends.
class BackendService {
public:
    using Continuation = std::function<void(DependencyStatus)>;

    virtual ~BackendService() = default;
    /// The continuation runs on a worker thread.
    virtual void CheckAndFixDependencies(Continuation continuation) = 0;
};

/// Its one dependency is the data directory.
void ProvideLocalBackendService();

}  // namespace bv
