#pragma once

#include <atomic>
#include <memory>

#include "engine/scene/component.h"

namespace bv {

class ServiceAvailability {
public:
    virtual ~ServiceAvailability() = default;
    /// Turns true once in a run, or never. Poll it.
    virtual bool ServiceInitialized() const = 0;
};

/// Has the backend service check its dependencies, and publishes the result.
class ServiceAvailabilityComponent final : public Component, public ServiceAvailability {
public:
    bool ServiceInitialized() const override { return *_serviceInitialized; }

private:
    void OnWake() override;

    // Shared with the worker thread, which may outlive this component.
    std::shared_ptr<std::atomic<bool>> _serviceInitialized = std::make_shared<std::atomic<bool>>(false);
};

namespace ServiceAvailabilityFactory {
/// The one on the object "AnalyticsManager". Fails fast if there is none.
Ref<ServiceAvailability> Find();
}  // namespace ServiceAvailabilityFactory

}  // namespace bv
