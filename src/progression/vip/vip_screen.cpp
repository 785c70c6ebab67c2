/*
 * Runs the offer of a bonus level. One variant of the screen is opened by its number, and two
 * buttons lead on from there: one shows a rewarded video and then swaps this screen for the start
 * screen, the other moves the level on and reloads the active scene. Both buttons bind their click
 * handler when enabled and drop it when disabled, so enabling them again does not stack handlers.
 */
#include "progression/vip/vip_screen.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "platform/device/device.h"
#include "services/analytics/analytics_manager.h"

namespace bv {
namespace {

void StopListening(Component& listener) {
    if (const Ref<Button> button = listener.Owner().Get<Button>()) button->onClick.Forget(listener);
}

}  // namespace

void VipScreenOptionState::ChangeScreenOption(int index) {
    // The number is a remote value, and a screen with no variant up would have no way on.
    if (index < 1 || index > Owner().ChildCount()) {
        Log::Warning("The bonus level's offer has no variant {}", index);
        index = 1;
    }
    // Variants count from 1 but children from 0, so index 3 opens child 2.
    Owner().Child(index - 1).SetActive(true).Get<Animator>()->SetTrigger(VipScreenOpen);
}

void VipScreenClaimButton::OnEnable() {
    // The base call looks up the screens manager and the wrapper, which the click handler and the
    // polling routine rely on.
    BaseScreenController::OnEnable();
    Owner().Get<Button>()->onClick.Listen(*this, [this] { BeginVipLevel(); });
    Run(UpdateState());
}

void VipScreenClaimButton::OnDisable() {
    StopListening(*this);
}

Routine VipScreenClaimButton::UpdateState() {
    while (true) {
        // A loaded video alone is not enough: without a connection the button is locked too. The
        // check repeats each second, as either can change while the offer is shown.
        const bool usable = Use<Device>().InternetReachable() && ScenManager()->AdsManager()->RewardedIsLoaded();
        Owner().Get<Button>()->interactable = usable;
        adsOffImage->SetActive(!usable);
        co_await Seconds(1);
    }
}

void VipScreenClaimButton::BeginVipLevel() {
    ScenManager()->AdsManager()->ShowRewarded("", WhileAlive([this] { BeginVipLevelCallback(); }));
}

void VipScreenClaimButton::BeginVipLevelCallback() {
    ScenManager()->HideVipLevelScreen();
    ScenManager()->ShowStartScreen();
    FindByType<AnalyticsManager>()->BonusLevelStarted(_baseWrapper->GetCurrentLevel());
}

void VipScreenClaimButton::EnableScreenAnimation() {
    Owner().Parent()->Parent()->Get<Animator>()->SetTrigger(VipScreenClose);
}

void VipScreenNoThanksButton::OnEnable() {
    BaseScreenController::OnEnable();
    Owner().Get<Button>()->onClick.Listen(*this, [this] { SkipVipLevel(); });
}

void VipScreenNoThanksButton::OnDisable() {
    StopListening(*this);
}

void VipScreenNoThanksButton::SkipVipLevel() {
    // The level must move on before the scene is loaded again.
    _baseWrapper->SetNextLevel();
    Use<Scenes>().Load(Use<Scenes>().Active().Name());
}

void VipScreenTextPrize::UpdateText() {
    std::string& text = Owner().Get<TextGraphic>()->text;
    // This runs at each enabling, so the test keeps the number from being added twice: "crystals"
    // becomes "100 000 crystals" and then stays so.
    if (!text.starts_with(CountMaxCrystals)) text = std::string(CountMaxCrystals) + " " + text;
}

void ButtonSettingsHandler::SettingsButtonClicked() {
    FindByType<AnalyticsManager>()->SettingsClicked();
    ScenManager()->ShowSettingsScreen();
}

}  // namespace bv
