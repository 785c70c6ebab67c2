/*
 * Has the backend service check its dependencies and, if they are available, turns on analytics
 * collection and raises the flag that push messaging and remote configuration poll. The flag goes
 * up last, so whoever sees it true finds collection already set up. On failure it stays false and
 * the pollers go on waiting.
 */
#include "services/analytics/service_availability.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "platform/backends/backend_service.h"
#include "services/analytics/analytics_backends.h"
#include "services/analytics/haptic_eligibility.h"
#include "services/diagnostics/utils.h"

namespace bv {
namespace {

void StartCollecting(ServiceAnalyticsClient& client) {
    using ServiceKeyNames::NormalizeUserPropertyKeyName;
    const auto haptics = HapticEligibilityFactory::Find();
    client.SetCollectionEnabled(true);
    client.SetUserProperty(NormalizeUserPropertyKeyName(UserProperties::AsmrHapticEligible),
                           BoolText(haptics->Continuous()));
    client.SetUserProperty(NormalizeUserPropertyKeyName(UserProperties::SimpleHapticLegit),
                           BoolText(haptics->SimpleIOS()));
}

}  // namespace

void ServiceAvailabilityComponent::OnWake() {
    // The callback captures the shared flag and the client but not `this`, so it can still run
    // after the component is gone.
    Use<BackendService>().CheckAndFixDependencies(
        [initialized = _serviceInitialized, client = &Use<ServiceAnalyticsClient>()](DependencyStatus status) {
            if (status != DependencyStatus::Available) {
                return Log::Error("Could not resolve all dependencies of the backend service: {}", NameOf(status));
            }
            StartCollecting(*client);
            *initialized = true;
        });
}

// Searches the scene on each call, so pollers look it up once and keep the result.
Ref<ServiceAvailability> ServiceAvailabilityFactory::Find() {
    const auto component = FindOn<ServiceAvailabilityComponent>("AnalyticsManager");
    if (!component) Utils::LogAndCrash("ServiceAvailabilityComponent is null");
    return component;
}

}  // namespace bv
