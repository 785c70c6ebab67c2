#pragma once

#include <mutex>

#include "engine/ui/label.h"
#include "screens/framework/level_loader_interface.h"

namespace bv {

class AdsManager;
class BaseGameWrapper;
class DiamondFlightManager;

/// The testers' short cuts, on a canvas group that a shake brings up. It also applies the stored game speed.
class DevelopmentPanel final : public Component {
public:
    static constexpr int WaitForTotalSeconds = 3, WaitForOneStepSeconds = 1;
    static constexpr const char* IdleStatus = "Level Change Status: Idle";
    static constexpr const char* TimeScalePrefKey = "time_scale_pref_key";
    static constexpr int TimeScalePrefNormalScaledTimeDefaultValue = 1, TimeScalePrefIncreasedScaledTimeValue = 5;
    static constexpr float AccelerometerUpdateInterval = 1.f / 60, LowPassKernelWidthInSeconds = 1;

    Ref<TextGraphic> levelChangeStatusText;
    Ref<TextGraphic> diamondsText;       // the crystals fly from here
    float _shakeDetectionThreshold = 2;  // in units of gravity
    Event<> opened;                      // the two texts may be set as late as this

    // Presses add up, and each begins the countdown to the jump anew.
    void OnLevelNumberPlusOneClicked() { AskForJump(1); }
    void OnLevelNumberPlusTenClicked() { AskForJump(10); }
    void OnLevelNumberMinusOneClicked() { AskForJump(-1); }
    void OnLevelNumberMinusTenClicked() { AskForJump(-10); }
    void OnLevelRestart();

    void OnExtraKeyCollect();
    void OnExtraKeyRemove();
    /// Puts the hero back by one move.
    void OnMinusTenMetres();
    void OnChestBoxPercentIncreased();
    void OnCrystalsIncreased();
    /// From normal to five-fold, or back.
    void OnGameSpeedIncreased();
    void OnExclusiveSkinOpened();
    void OnBannerChanged();
    /// Hides the screens, or shows them again. Hidden ones still answer taps.
    void OnUIChanged();
    void OnPanelOpened();
    void OnPanelClosed();

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void AskForJump(int levels);
    Routine WaitForLevelRestart();
    int TargetLevel() const;

    Ref<BaseGameWrapper> _baseGameWrapper;
    Ref<ILevelLoader> _levelLoader;
    Ref<DiamondFlightManager> _diamondFlight;
    Ref<AdsManager> _adsManager;
    Ref<Object> _adsBackground;
    Ref<CanvasGroup> _canvasGroup, _canvasGroupDev;  // that of the screens, and its own

    std::mutex _lock;
    RoutineHandle _waitForLevelRestart;
    int _difference = 0;
    bool _bannerEnabled = false, _canvasHidden = false;
    Vec3 _lowPassValue;
};

}  // namespace bv
