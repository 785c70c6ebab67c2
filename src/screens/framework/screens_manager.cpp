#include "screens/framework/screens_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "progression/chests/keys_panel.h"
#include "progression/vip/vip_screen.h"
#include "screens/framework/screen_presets.h"
#include "screens/framework/ui_base_class.h"
#include "screens/screens/pause_screen.h"
#include "screens/screens/progress_bar.h"
#include "screens/screens/rating.h"
#include "services/analytics/analytics_manager.h"

namespace bv {

// The level's scene starts before this one, and may ask for a screen as it does: so all is found on waking.
void MorvenexScreensManager::OnWake() {
    FindScreens();
    _progressBar = Owner().GetInChildren<ProgressBar>(Among::All);
    _rateUsTimeTable = FindByType<RateUsTimeTable>();
    _analitics = FindByType<AnalyticsManager>();
    _iFinalScreen = _finalScreen->Get<IFinalScreen>();
    if (const Ref<Object> ads = FindByName(_adsManagerObjectName)) _adsManager = ads->Get<IAdsManagerView>();
}

void MorvenexScreensManager::OnEnable() {
    _levelLoader = _levelLoaderObject->Get<ILevelLoader>();
    _gameWrapper = _baseWrapperObject->Get<IBaseGameWrapper>();
}

void MorvenexScreensManager::OnStart() {
    SetStarsToFinalScreen(0);
}

void MorvenexScreensManager::FindScreens() {
    const auto find = [&](const char* name) {
        const Ref<Object> child = Owner().FindChild(name);
        if (!child) Throw("{} are not found!", name);
        return child;
    };
    const auto list = [&](const char* name) { return _screenObjects.emplace_back(find(name)); };
    _reusableUI = find("ReusableUI");
    _startScreen = list("StartScreen");
    _settingsScreen = list("Settings");
    _GDRPScreen = list("GDPR");
    _gameScreen = list("GameScreen");
    _pauseScreen = list("PauseScreen");
    _failScreen = list("FailScreen");
    _finalScreen = list("FinalScreen");
    _rateUsScreen = list("RateUs");
    _shopScreen = list("ShopScreen");
    _chestRoomScreen = list("ChestRoomScreen");
    _chestBoxScreen = list("ChestBoxScreen");
    _dailyMissions = list("DailyMissions");
    _nativeShop = list("NativeShopScreen");
    _vipLevelScreen = list("VipLevelScreen");
}

void MorvenexScreensManager::Show(Ref<Object> screen) {
    // One that is still on its way out has lost its parts, and only being enabled anew brings them back.
    if (const auto hidden = _hidden.extract(screen.Pointer())) {
        hidden.mapped().Stop();
        screen->SetActive(false);
    }
    screen->SetActive(true);
}

void MorvenexScreensManager::ShowAlone(Ref<Object> screen) {
    Show(screen);
    HideAllScreens(true, screen);
}

void MorvenexScreensManager::HideAllScreens(bool active, Ref<Object> exception) {
    // A screen that is on its way out goes on leaving, though its wait is abandoned with all the others: left
    // active with its parts hidden, it would linger unseen, and a paused game would stay paused.
    std::vector<const Object*> leaving;
    for (const auto& [screen, hiding] : _hidden) {
        if (hiding.Running()) leaving.push_back(screen);
    }
    StopRoutines();
    for (const Ref<Object>& screen : _screenObjects) {
        if (active != (screen == exception) || std::ranges::count(leaving, screen.Pointer()) > 0)
            _hidden[screen.Pointer()] = Run(HideScreen(screen));
    }
}

Routine MorvenexScreensManager::HideScreen(Ref<Object> screen) {
    // Another screen may push the open shop away, and the balance must not go with it.
    if (_globalDiamondsObject->Parent() == screen) _globalDiamondsObject->SetParent(_reusableUI);
    for (const Ref<Object>& child : screen->Children()) {
        const Ref<ScreenStateReader> reader = child->Get<ScreenStateReader>();
        if (reader && reader->MainPreset()) continue;
        if (const Ref<UIBaseClass> part = child->Get<UIBaseClass>()) {
            part->Hide();
        } else {
            child->SetActive(false);
        }
    }
    co_await Seconds(kHideSeconds);
    screen->SetActive(false);
}

void MorvenexScreensManager::ShowFinalScreen() {
    const bool ratingDue = _rateUsTimeTable->RateUsExpected();
    OpenFinalScreen();
    if (!ratingDue) return;
    _gameWrapper->SetRateUsClicked();
    OpenAppPage(Owner(), StoreFactory::CreateStore(""));
}

void MorvenexScreensManager::ShowChestRoom() {
    _analitics->ChestRoomShown(_gameWrapper->GetCurrentLevel());
    ShowAlone(_chestRoomScreen);
}

void MorvenexScreensManager::ShowVipLevelScreen(int optionScreenIndex) {
    Show(_vipLevelScreen);
    _vipLevelScreen->Get<VipScreenOptionState>()->ChangeScreenOption(optionScreenIndex);
    HideAllScreens(true, _vipLevelScreen);
}

void MorvenexScreensManager::ShowPauseScreen() {
    Show(_pauseScreen);
    _pauseScreen->Get<PauseScreen>()->SetPausePreset();
}

void MorvenexScreensManager::ShowRestartScreen() {
    Show(_pauseScreen);
    _pauseScreen->Get<PauseScreen>()->SetRestartPreset();
}

void MorvenexScreensManager::ShowShopScreen() {
    Show(_shopScreen);
    _analitics->ShopOpened(_gameWrapper->GetCurrentLevel(), _gameWrapper->GetCurrencyAmount());
    _globalDiamondsObject->SetParent(_shopScreen);
}

void MorvenexScreensManager::HideShopScreen() {
    _globalDiamondsObject->SetParent(_reusableUI);
    HideAllScreens(false, _shopScreen);
    _analitics->ShopClosed(_gameWrapper->GetCurrencyAmount());
}

void MorvenexScreensManager::SetDiamondsToFinalScreen(int diamondsCount) {
    _iFinalScreen->SetDiamondResult(diamondsCount);
    _rateUsScreenComponent->SetScore(diamondsCount);
}

void MorvenexScreensManager::SetStarsToFinalScreen(int starsCount) {
    _iFinalScreen->SetStarsResult(starsCount);
}

void MorvenexScreensManager::AddChestRoomKey() {
    // A blade may still reach the key after the game screen, and its panel, have gone.
    if (const Ref<KeysPanel> panel = FindByType<KeysPanel>()) return panel->SetNewKey();
    _gameWrapper->SetChestRoomKeysAmount(1);
}

ProgressBar& MorvenexScreensManager::ShownProgressBar() {
    _progressBar->Owner().SetActive(true);
    return *_progressBar;
}

void MorvenexScreensManager::SetProgressBarCount(int count) {
    ShownProgressBar().SetSliderCount(count);
}

void MorvenexScreensManager::UpdateProggresBarValue(float value) {
    ShownProgressBar().UpdateProgressValue(value);
}

float MorvenexScreensManager::GetBarValue() {
    return ShownProgressBar().GetCurrentValue();
}

}  // namespace bv
