#pragma once

#include "engine/scene/component.h"
#include "services/analytics/service_availability.h"
#include "services/config/morvenex_config.h"

namespace bv {

class RemoteConfigView {
public:
    virtual ~RemoteConfigView() = default;
    /// The backend service is ready.
    virtual bool Initialized() const = 0;
    virtual bool ProductionBuild() const = 0;
    /// The cache expiry of a production build, in minutes.
    virtual double Timespan() const = 0;
};

class RemoteConfigPresenter : public MorvenexConfig {
public:
    virtual void Start() = 0;
    virtual void OnApplicationPause(bool pauseStatus) = 0;
};

/// Once the backend service is ready, fetches and activates the remote values; and again on every resume.
class RemoteConfigComponent final : public Component, public RemoteConfigView {
public:
    double timespan = 0;
    bool productionBuild = false;

    const std::shared_ptr<RemoteConfigPresenter>& Presenter() const { return _presenter; }
    bool Initialized() const override { return _serviceAvailability->ServiceInitialized(); }
    bool ProductionBuild() const override { return productionBuild; }
    double Timespan() const override { return timespan; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    Routine StartWhenReady();
    Routine PassPauseWhenReady(bool paused);

    std::shared_ptr<RemoteConfigPresenter> _presenter;
    Ref<ServiceAvailability> _serviceAvailability;
};

}  // namespace bv
