/*
 * Runs the testers' panel: a shake opens it, and its buttons change level, keys, crystals, speed,
 * skins and the banner. Waking and starting look up the scene objects that the buttons then use
 * without further checks. Level presses are gathered in _difference, and a countdown routine
 * applies their sum and reloads the scene. Hiding the screens and opening the panel are linked, so
 * that a shake brings back both.
 */
#include "services/devtools/development_panel.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/scene/find.h"
#include "gameplay/level/level_loader.h"
#include "gameplay/player/control.h"
#include "platform/backends/ad_mediation.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"
#include "progression/catalogue/products_container.h"
#include "progression/character_shop/store_shelves.h"
#include "progression/chests/keys_panel.h"
#include "screens/effects/crystal_payout.h"
#include "services/devtools/admin_panel.h"
#include "services/diagnostics/utils.h"

namespace bv {
namespace {

constexpr int kNormalSpeed = DevelopmentPanel::TimeScalePrefNormalScaledTimeDefaultValue;
constexpr int kFastSpeed = DevelopmentPanel::TimeScalePrefIncreasedScaledTimeValue;
constexpr int kCrystalGift = 20000;

// A missing object and a missing component end alike, in LogAndCrash with the given text, so the
// reference returned is to a component that was found.
template <class T>
T& RequiredOn(const std::string& name, std::string_view failure) {
    const Ref<Object> object = FindByName(name);
    const Ref<T> component = object ? object->Get<T>() : nullptr;
    if (!component) Utils::LogAndCrash(failure);
    return *component;
}

}  // namespace

void DevelopmentPanel::OnWake() {
    _diamondFlight = FindOn<DiamondFlightManager>("FinalDiamondFlightDev");
    _canvasGroupDev = Owner().Get<CanvasGroup>();
}

void DevelopmentPanel::OnStart() {
    _adsManager = FindOn<AdsManager>("AdsManager");
    _adsBackground = FindByName("Canvas")->FindChild("AdsBackground");
    _canvasGroup = FindOn<CanvasGroup>("CanvasMorvenex");
    const auto& screens =
        RequiredOn<MorvenexScreensManager>("MorvenexScreens", "MorvenexScreensManager could not be found.");
    _baseGameWrapper = screens.BaseWrapperObject()->Get<BaseGameWrapper>();
    _levelLoader = screens.LevelLoaderObject()->Get<ILevelLoader>();
    // The filter starts from the present reading. From zero, gravity itself would count as part of
    // a movement in the first frames.
    _lowPassValue = Use<Device>().Acceleration();
    // Any other number is from a damaged save, and could freeze the game.
    Time().scale = Prefs().GetInt(TimeScalePrefKey, kNormalSpeed) == kFastSpeed ? kFastSpeed : kNormalSpeed;
}

void DevelopmentPanel::OnFrame() {
    const Vec3 acceleration = Use<Device>().Acceleration();
    // Each frame closes 1/60 of the gap to the new reading, so the filtered value follows slow
    // tilting and lags behind a jerk. A jump of 2.1 from rest leaves a distance of about 2.07,
    // which passes the threshold of 2; a jump of 2.03 leaves just under 2 and does not.
    _lowPassValue = Lerp(_lowPassValue, acceleration, AccelerometerUpdateInterval / LowPassKernelWidthInSeconds);
    if (Distance(acceleration, _lowPassValue) < _shakeDetectionThreshold) return;
    // The hidden screens come back first, so the panel never opens over an invisible game.
    if (_canvasHidden) OnUIChanged();
    OnPanelOpened();
}

void DevelopmentPanel::OnPanelOpened() {
    // Raised before the panel is shown, since listeners may set its texts only now.
    opened();
    SetShown(*_canvasGroupDev, true);
}

void DevelopmentPanel::OnPanelClosed() {
    SetShown(*_canvasGroupDev, false);
}

void DevelopmentPanel::OnUIChanged() {
    _canvasHidden = !_canvasHidden;
    _canvasGroup->alpha = _canvasHidden ? 0 : 1;
    if (_canvasHidden) OnPanelClosed();
}

void DevelopmentPanel::AskForJump(int levels) {
    const std::lock_guard lock(_lock);
    _difference += levels;
    // Stopping the old countdown leaves _difference as it is, so the new one carries the whole
    // sum. Plus ten and then plus one within three seconds moves eleven levels.
    _waitForLevelRestart.Stop();
    _waitForLevelRestart = Run(WaitForLevelRestart());
}

int DevelopmentPanel::TargetLevel() const {
    return SaturatingAdd(_baseGameWrapper->GetCurrentLevel(), _difference);
}

Routine DevelopmentPanel::WaitForLevelRestart() {
    // Shows 3, 2 and 1, a second apart. The target is worked out anew at each step.
    for (int left = WaitForTotalSeconds; left > 0; left -= WaitForOneStepSeconds) {
        levelChangeStatusText->text = fmt::format("Changing to level {} in {} seconds...", TargetLevel(), left);
        co_await Seconds(WaitForOneStepSeconds);
    }
    const int target = TargetLevel();
    // Cleared before the check, so a refused jump does not add to the next press.
    _difference = 0;
    // Levels start at 1. From level 5, minus ten gives -5, and the level is left alone.
    if (target <= 0) {
        levelChangeStatusText->text = IdleStatus;
        co_return;
    }
    _baseGameWrapper->SetLevel(target);
    NextLevelPreloadFactory::Find()->GenerateNextLevelIndex(0, false);
    OnLevelRestart();
}

void DevelopmentPanel::OnLevelRestart() {
    _levelLoader->ReloadScene("level_fail");
}

// Only some screens have a panel of keys. On the others the keys are changed unseen.
void DevelopmentPanel::OnExtraKeyCollect() {
    if (const Ref<KeysPanel> keys = FindByType<KeysPanel>()) return keys->SetNewKey();
    // The argument is a change and not a total, as the -1 in OnExtraKeyRemove shows.
    _baseGameWrapper->SetChestRoomKeysAmount(1);
}

void DevelopmentPanel::OnExtraKeyRemove() {
    if (const Ref<KeysPanel> keys = FindByType<KeysPanel>()) return keys->UseKey();
    // The check keeps the count from going below zero.
    if (_baseGameWrapper->GetChestRoomKeysAmount() > 0) _baseGameWrapper->SetChestRoomKeysAmount(-1);
}

void DevelopmentPanel::OnMinusTenMetres() {
    Control::Instance->ReturnGame(true);
}

void DevelopmentPanel::OnChestBoxPercentIncreased() {
    Prefs().SetInt("ChestBoxProgress", 99);
}

void DevelopmentPanel::OnCrystalsIncreased() {
    // With the screens switched off there is no counter to fly to.
    if (!FindByTag("GlobalDiamonds")) return _baseGameWrapper->SetCurrencyAmount(kCrystalGift);
    PayCrystals(
        *_diamondFlight,
        {.amount = kCrystalGift, .from = diamondsText->Owner().Position(), .sprites = 80, .countSeconds = 0.7f});
}

void DevelopmentPanel::OnGameSpeedIncreased() {
    // Any speed but five counts as normal, so the press then sets five.
    const int speed = static_cast<int>(Time().scale) == kFastSpeed ? kNormalSpeed : kFastSpeed;
    Time().scale = static_cast<float>(speed);
    Prefs().SetInt(TimeScalePrefKey, speed);
    Prefs().Save();
    OnPanelClosed();
}

void DevelopmentPanel::OnExclusiveSkinOpened() {
    auto& catalogue =
        RequiredOn<ProductsContainer>(ProductsContainer::kObjectName, "ProductsContainer is not found");
    for (const ProductRef& product : catalogue.Products()) {
        // Takes the first skin of the group that is not yet available, grants and equips it, and
        // stops. Once all are available a press does nothing.
        if (product->GroupId() != kExclusiveSkinGroup || catalogue.IsProductAvailable(*product)) continue;
        catalogue.SetBoughtProduct(product->GroupId(), product->Id(), 1);
        return catalogue.Equip(*product);
    }
}

void DevelopmentPanel::OnBannerChanged() {
    _bannerEnabled = !_bannerEnabled;
    // The flag starts as false, so the first press shows the banner. The background is switched
    // along with it.
    _bannerEnabled ? _adsManager->ShowBanner() : Use<AdMediation>().DestroyBanner();
    _adsBackground->SetActive(_bannerEnabled);
}

}  // namespace bv
