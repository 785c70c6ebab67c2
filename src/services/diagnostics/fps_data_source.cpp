/*
 * Gathers frame rates into windows of a set length and works them into running statistics whenever
 * a window closes. The component passes engine events to one presenter object, which reads its
 * settings back through the view and is handed out by the factory under its other interfaces.
 * Start and focus set off a chain of one-frame waits that ends by turning recording on, and a
 * pause turns it off. Idle measuring may start and stop on other threads, so its average is kept
 * under a lock.
 */
#include "services/diagnostics/fps_data_source.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/core/clock.h"
#include "engine/scene/find.h"
#include "services/diagnostics/fps_counter.h"
#include "services/diagnostics/utils.h"

namespace bv {
namespace {

// The sum is kept whole, so only the result is truncated and no rounding builds up. Without values
// it is 0.
struct RunningAverage {
    std::int64_t sum = 0, count = 0;

    void Add(int value) {
        sum += value;
        ++count;
    }
    int Value() const { return count == 0 ? 0 : static_cast<int>(sum / count); }
};

class FpsDataSourceImpl final : public FpsDataSourcePresenter,
                                public FpsDataSource,
                                public FpsDataSourceInteractor {
public:
    explicit FpsDataSourceImpl(Ref<FpsDataSourceView> view) : _view(view) {
        _fpsBuffer.reserve(view->FrameRange());
    }

    void Update() override {
        const std::optional<int> rate = FrameRateOf(_view->UnscaledDeltaTime());
        if (!rate) return;
        _fpsBuffer.push_back(*rate);
        // The range is read anew each frame, so a lowered one closes the window at the next frame
        // that has a rate.
        if (std::ssize(_fpsBuffer) < _view->FrameRange()) return;
        CloseWindow();
        _fpsBuffer.clear();
    }

    void OnStart() override { WaitAFrame(); }

    void OnApplicationPause(bool pauseStatus) override {
        if (pauseStatus) _view->ChangeBadFpsRecordingState(false);
    }

    void OnApplicationFocus(bool hasFocus) override {
        if (hasFocus) WaitAFrame();
    }

    void OnWaitCoroutineEnded() override {
        // Must be cleared before WaitAFrame, which would otherwise take the wait for still running
        // and end the chain.
        _waiting = false;
        // With a delay of 3, the first two waits each start another and the third turns recording
        // on. A delay of 0 still costs one wait.
        if (++_frameCounter < _view->FrameCountDelayValueOnResume()) return WaitAFrame();
        _frameCounter = 0;
        _view->ChangeBadFpsRecordingState(true);
    }

    void StartIdleMeasuring() override {
        const std::lock_guard lock(_syncLock);
        if (!_isMeasuring.exchange(true)) return;
        Utils::LogAndCrash(
            "FPS are already being measured, please check your code for executing StartIdleMeasuring() prior to "
            "StopIdleMeasuring().");
    }

    int StopIdleMeasuring() override {
        const std::lock_guard lock(_syncLock);
        // Takes the average and resets it in one step, so that the next measuring starts afresh.
        if (_isMeasuring.exchange(false)) return std::exchange(_averageIdleFps, Undefined);
        Utils::LogAndCrash(
            "Nothing was being measured, please check your code for executing StartIdleMeasuring() prior to "
            "StopIdleMeasuring()");
    }

    int FramesDropCount() const override { return _framesDropCount; }
    int AverageFps() const override { return _allFrames.Value(); }
    int LowestFps() const override { return _lowestFps; }
    int LowestAverageFps() const override { return _slowestFrames.Value(); }

    int LowestFpsCountValue() const override { return _view->LowestFpsCount(); }
    void SetLowestFpsCountValue(int count) override { _view->ChangeLowestFpsCountValue(count); }

private:
    void WaitAFrame() {
        // Start and focus may both ask for a wait; the flag keeps it to one chain, so frames are
        // not counted twice.
        if (!std::exchange(_waiting, true)) _view->SendCoroutine(_view->WaitForFrameCoroutine());
    }

    void CloseWindow() {
        // Puts the slowest frames first, which both the count check in the loop and front() below
        // rely on.
        std::ranges::sort(_fpsBuffer);
        const bool recording = _view->BadFramesRecordingEnabled();
        RunningAverage window;
        for (const int fps : _fpsBuffer) {
            // The window's count doubles as the index: with a limit of 2, rates of 60, 30 and 55
            // add 30 and 55. This happens even while recording is off.
            if (window.count < _view->LowestFpsCount()) _slowestFrames.Add(fps);
            if (recording && fps < _view->ThresholdFpsValue())
                _framesDropCount = SaturatingAdd(_framesDropCount, 1);
            _allFrames.Add(fps);
            window.Add(fps);
        }
        // Undefined needs its own check, as no rate is below -1.
        if (recording && (_lowestFps == Undefined || _fpsBuffer.front() < _lowestFps))
            _lowestFps = _fpsBuffer.front();
        if (_isMeasuring) AddIdleWindow(window.Value());
    }

    void AddIdleWindow(int average) {
        const std::lock_guard lock(_syncLock);
        // Asked again under the lock, because measuring may have stopped since CloseWindow looked;
        // a late window would then leak into the next measuring. Windows of 60, 40 and 30 give 60,
        // 50, then 40.
        if (_isMeasuring)
            _averageIdleFps = _averageIdleFps == Undefined ? average : (_averageIdleFps + average) / 2;
    }

    Ref<FpsDataSourceView> _view;
    std::vector<int> _fpsBuffer;
    RunningAverage _allFrames, _slowestFrames;
    int _framesDropCount = 0, _lowestFps = Undefined;
    int _frameCounter = 0;
    bool _waiting = false;

    std::mutex _syncLock;
    std::atomic<bool> _isMeasuring = false;
    int _averageIdleFps = Undefined;
};

}  // namespace

void FpsDataSourceMonoBehaviour::OnWake() {
    _presenter = std::make_shared<FpsDataSourceImpl>(this);
}

float FpsDataSourceMonoBehaviour::UnscaledDeltaTime() const {
    return Time().unscaledDelta;
}

Routine FpsDataSourceMonoBehaviour::WaitForFrameCoroutine() {
    co_await NextFrame();
    _presenter->OnWaitCoroutineEnded();
}

std::shared_ptr<FpsDataSourcePresenter> FpsFactory::FindPresenter() {
    const Ref<Object> panel = FindByTag(kTag);
    if (!panel) Utils::LogAndCrash("FPSPanel is not found on current scene.");
    const auto view = panel->Get<FpsDataSourceMonoBehaviour>();
    if (!view) Utils::LogAndCrash("FpsDataSourceMonoBehaviour is not found on FPSPanel.");
    // Null until the component has woken, which Create passes on as a null pointer.
    return view->Presenter();
}

}  // namespace bv
