#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "screens/framework/level_loader_interface.h"
#include "screens/state/base_game_wrapper.h"
#include "services/ads/ads_manager.h"

namespace bv {

class AnalyticsManager;
class ProgressBar;
class RateUsScreen;
class RateUsTimeTable;

/// Takes a level's results.
class IFinalScreen {
public:
    virtual ~IFinalScreen() = default;
    virtual void SetStarsResult(int starsCount) = 0;
    virtual void SetDiamondResult(int diamondsCount) = 0;
};

/// Shows and hides the screens, which are its object's children.
///
/// Hiding a screen hides each of its children but its main preset panels, and deactivates it a moment later.
/// Showing it activates the screen alone: its panels, or its own logic, bring the rest back.
class MorvenexScreensManager final : public Component {
public:
    static constexpr float kHideSeconds = 0.3f;

    std::string _adsManagerObjectName = "AdsManager";
    Ref<Object> _baseWrapperObject, _levelLoaderObject;
    Ref<RateUsScreen> _rateUsScreenComponent;
    Ref<Object> _globalDiamondsObject;  // the balance, which moves into the shop while that is open

    // Each of these hides every other screen.
    void ShowStartScreen() { ShowAlone(_startScreen); }
    void ShowGameScreen() { ShowAlone(_gameScreen); }
    void ShowFailScreen() { ShowAlone(_failScreen); }
    /// Also asks for a rating, when one is due.
    void ShowFinalScreen();
    void OpenFinalScreen() { ShowAlone(_finalScreen); }
    void ShowChestRoom();
    void ShowChestBox() { ShowAlone(_chestBoxScreen); }
    void ShowDailyMissionsScreen() { ShowAlone(_dailyMissions); }
    void ShowNativeShopScreen() { ShowAlone(_nativeShop); }
    void ShowVipLevelScreen(int optionScreenIndex);

    // These lie over whatever is shown.
    void ShowSettingsScreen() { Show(_settingsScreen); }
    void ShowGDPRScreen() { Show(_GDRPScreen); }
    void ShowPauseScreen();
    void ShowRestartScreen();
    void ShowRateUsScreen() { Show(_rateUsScreen); }
    void ShowShopScreen();

    void HideStartScreen() { HideAllScreens(false, _startScreen); }
    void HideSettingsScreen() { HideAllScreens(false, _settingsScreen); }
    void HideGDPRScreen() { HideAllScreens(false, _GDRPScreen); }
    void HideGameScreen() { HideAllScreens(false, _gameScreen); }
    void HidePauseScreen() { HideAllScreens(false, _pauseScreen); }
    void HideFailScreen() { HideAllScreens(false, _failScreen); }
    void HideFinalScreen() { HideAllScreens(false, _finalScreen); }
    void HideRateUsScreen() { HideAllScreens(false, _rateUsScreen); }
    void HideShopScreen();
    void HideChestRoom() { HideAllScreens(false, _chestRoomScreen); }
    void HideChestBox() { HideAllScreens(false, _chestBoxScreen); }
    void HideDailyMissionsScreen() { HideAllScreens(false, _dailyMissions); }
    void HideNativeShopScreen() { HideAllScreens(false, _nativeShop); }
    void HideVipLevelScreen() { HideAllScreens(false, _vipLevelScreen); }
    /// With `active`, hides all but the exception; without, the exception alone. Abandons every earlier wait, but
    /// a screen that was leaving still leaves.
    void HideAllScreens(bool active, Ref<Object> exception);

    void SetDiamondsToFinalScreen(int diamondsCount);
    void SetStarsToFinalScreen(int starsCount);
    void AddChestRoomKey();

    void SetProgressBarCount(int count);
    void UpdateProggresBarValue(float value);
    float GetBarValue();

    const std::vector<Ref<Object>>& ScreenObjects() const { return _screenObjects; }
    Ref<IAdsManagerView> AdsManager() const { return _adsManager; }
    Ref<ILevelLoader> LevelLoaderl() const { return _levelLoader; }
    Ref<IBaseGameWrapper> GameWrapper() const { return _gameWrapper; }
    Ref<Object> BaseWrapperObject() const { return _baseWrapperObject; }
    Ref<Object> LevelLoaderObject() const { return _levelLoaderObject; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;

    void FindScreens();
    void Show(Ref<Object> screen);
    void ShowAlone(Ref<Object> screen);
    Routine HideScreen(Ref<Object> screen);
    ProgressBar& ShownProgressBar();

    Ref<ILevelLoader> _levelLoader;
    Ref<IBaseGameWrapper> _gameWrapper;
    Ref<IAdsManagerView> _adsManager;
    Ref<IFinalScreen> _iFinalScreen;
    Ref<Object> _reusableUI;
    Ref<Object> _startScreen, _settingsScreen, _GDRPScreen, _gameScreen, _pauseScreen, _failScreen, _finalScreen,
        _rateUsScreen, _shopScreen, _chestRoomScreen, _chestBoxScreen, _dailyMissions, _nativeShop, _vipLevelScreen;
    Ref<ProgressBar> _progressBar;
    Ref<RateUsTimeTable> _rateUsTimeTable;
    Ref<AnalyticsManager> _analitics;
    std::vector<Ref<Object>> _screenObjects;
    std::map<const Object*, RoutineHandle> _hidden;  // the screens that have been hidden since they were shown
};

}  // namespace bv
