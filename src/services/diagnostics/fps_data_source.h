#pragma once

#include <memory>
#include <typeinfo>

#include "engine/scene/component.h"

namespace bv {

/// The frame rate in numbers. They change once in each window of frames.
class FpsDataSource {
public:
    static constexpr int Undefined = -1;

    virtual ~FpsDataSource() = default;
    // These two may be called from any thread. Out of turn they fail fast.
    virtual void StartIdleMeasuring() = 0;
    /// An average in which each window halves the weight of the earlier ones; undefined if none has ended.
    virtual int StopIdleMeasuring() = 0;

    virtual int FramesDropCount() const = 0;
    virtual int AverageFps() const = 0;
    /// Undefined until a window has been recorded.
    virtual int LowestFps() const = 0;
    /// Of the slowest frames of each window.
    virtual int LowestAverageFps() const = 0;
};

class FpsDataSourceInteractor {
public:
    virtual ~FpsDataSourceInteractor() = default;
    virtual int LowestFpsCountValue() const = 0;
    virtual void SetLowestFpsCountValue(int count) = 0;
};

class FpsDataSourcePresenter {
public:
    virtual ~FpsDataSourcePresenter() = default;
    virtual void Update() = 0;
    virtual void OnStart() = 0;
    virtual void OnApplicationPause(bool pauseStatus) = 0;
    virtual void OnApplicationFocus(bool hasFocus) = 0;
    virtual void OnWaitCoroutineEnded() = 0;
};

class FpsDataSourceView {
public:
    virtual ~FpsDataSourceView() = default;
    virtual int LowestFpsCount() const = 0;
    virtual int ThresholdFpsValue() const = 0;
    virtual int FrameCountDelayValueOnResume() const = 0;
    virtual int FrameRange() const = 0;
    virtual bool BadFramesRecordingEnabled() const = 0;
    virtual float UnscaledDeltaTime() const = 0;
    /// Waits a frame, and tells the presenter.
    virtual Routine WaitForFrameCoroutine() = 0;
    virtual void SendCoroutine(Routine routine) = 0;
    virtual void ChangeBadFpsRecordingState(bool recordingEnabled) = 0;
    virtual void ChangeLowestFpsCountValue(int count) = 0;
};

/// Drops and the lowest rate are not recorded from a pause until some frames after it, which are always slow.
class FpsDataSourceMonoBehaviour final : public Component, public FpsDataSourceView {
public:
    int lowestFpsCountValue = 1;           // so many of a window's slowest frames enter the lowest average
    int frameCountDelayValueOnResume = 0;  // frames
    int thresholdFpsValue = 0;             // a frame below it is a drop
    int frameRange = 1;                    // frames in a window
    bool _lowestFpsRecordingEnabledValue = false;

    const std::shared_ptr<FpsDataSourcePresenter>& Presenter() const { return _presenter; }

    int LowestFpsCount() const override { return lowestFpsCountValue; }
    int ThresholdFpsValue() const override { return thresholdFpsValue; }
    int FrameCountDelayValueOnResume() const override { return frameCountDelayValueOnResume; }
    int FrameRange() const override { return frameRange; }
    bool BadFramesRecordingEnabled() const override { return _lowestFpsRecordingEnabledValue; }
    float UnscaledDeltaTime() const override;
    Routine WaitForFrameCoroutine() override;
    void SendCoroutine(Routine routine) override { Run(std::move(routine)); }
    void ChangeBadFpsRecordingState(bool enabled) override { _lowestFpsRecordingEnabledValue = enabled; }
    void ChangeLowestFpsCountValue(int count) override { lowestFpsCountValue = count; }

private:
    void OnWake() override;
    void OnStart() override { _presenter->OnStart(); }
    void OnFrame() override { _presenter->Update(); }
    void OnApplicationPause(bool paused) override { _presenter->OnApplicationPause(paused); }
    void OnApplicationFocus(bool focused) override { _presenter->OnApplicationFocus(focused); }

    std::shared_ptr<FpsDataSourcePresenter> _presenter;
};

namespace FpsFactory {

inline constexpr const char* kTag = "FPSPanel";

/// Fails fast unless an object has the tag and the component.
std::shared_ptr<FpsDataSourcePresenter> FindPresenter();

template <class T>
std::shared_ptr<T> Create() {
    const auto presenter = FindPresenter();
    return {presenter, presenter ? &dynamic_cast<T&>(*presenter) : nullptr};
}

}  // namespace FpsFactory

namespace FpsDataSourceFactory {
inline std::shared_ptr<FpsDataSource> Create() {
    return FpsFactory::Create<FpsDataSource>();
}
}  // namespace FpsDataSourceFactory

namespace FpsDataSourceInteractorFactory {
inline std::shared_ptr<FpsDataSourceInteractor> Create() {
    return FpsFactory::Create<FpsDataSourceInteractor>();
}
}  // namespace FpsDataSourceInteractorFactory

}  // namespace bv
