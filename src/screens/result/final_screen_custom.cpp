/*
 * Runs a level-complete page, from choosing its main preset to banking the reward and leaving. On
 * starting it opens the preset that fits whether a rewarded video is loaded. The player then
 * either asks for the multiplied reward or goes straight on; going on first fires the event, then
 * reports to the missions a step later, and banks last. The other two components listen to that
 * event and offer a restart.
 */
#include "screens/result/final_screen_custom.h"

#include "engine/scene/find.h"
#include "gameplay/level/map_builder.h"
#include "gameplay/level/world.h"
#include "progression/missions/mission_display.h"
#include "progression/missions/missions_container.h"
#include "screens/framework/screen_presets.h"
#include "screens/result/get_x_initialization.h"
#include "screens/result/level_stars.h"
#include "services/diagnostics/utils.h"

namespace bv {

void FinalScreenCustom::OnStart() {
    if (const Ref<Object> child = Owner().FindChild("GetXButtonInitialization")) {
        _getXButtonInitialization = child->Get<GetXButtonInitializationMono>();
    }
    if (!_getXButtonInitialization) Utils::LogAndCrash("Component GetXButtonInitializationMono not found");
    FinalScreenBase::OnStart();
    OnClick("Button_NextLevel", [this] { NextLevel(0); });
    _mainPreset =
        _scenManager->AdsManager()->RewardedIsLoaded() ? _mainPresetRewardLoaded : _mainPresetRewardNotLoaded;
    _mainPreset->SetActive(true);
}

void FinalScreenCustom::GetXClicked() {
    OfferVideo([this] {
        // The multiplier is read when this callback runs, not at the click, so the button must
        // hold its value until then.
        const int gain = Multiply(_getXButtonInitialization->GetXButton().Multiplier());
        ShowGain(gain, Sprites());
    });
    // Otherwise the preset's pending activations and its loop, if it has one, would go on changing
    // elements after the click.
    _mainPreset->Get<ScreenStateReader>()->StopRoutines();
    Run(ShowWayOn());
}

Routine FinalScreenCustom::ShowWayOn() {
    co_await Seconds(3);
    _mainPreset->SetActive(false);
    _RewardedClickedPreset->SetActive(true);
}

void FinalScreenCustom::NextLevel(int diamondResult) {
    if (!BeginLeaving()) return;
    // This has to come before the event and the routine, as the mission report reads the result
    // from here.
    if (diamondResult != 0) SetDiamondResult(diamondResult);
    nextLevelChosen();
    Run(NextLevelClicked());
}

Routine FinalScreenCustom::NextLevelClicked() {
    co_await NextStep();
    MissionsContainerMono::Report(LevelPassed);
    // The missions get the full reward, while the sprite count is capped: 200 crystals are
    // reported as 200, but 80 is passed on for the sprites.
    MissionsContainerMono::Report(CollectedCrystals, DiamondResult());
    Run(BankAndLeave(_mainPreset, Sprites()));
}

void NextLevelEvent::OnStart() {
    Event<>& chosen = Owner().Get<FinalScreenCustom>()->nextLevelChosen;
    chosen.Add(*FindOnTagged<MissionScreenDisplay>(MissionsContainerMono::Tag),
               &MissionScreenDisplay::NextLevelShowing);
    chosen.Add(*FindOn<RivavevEdavLevelGetter>("GameManager"), &RivavevEdavLevelGetter::NextColorScheme);
}

Routine CustomFinalButtonsController::OfferRestart() {
    const Ref<IAdsManagerView> ads = FindOn<IAdsManagerView>("AdsManager");
    co_await Seconds(delayButtonsShow);
    const bool perfect =
        ResultStarsWrapper::GetResultLevelStars() == 3 && !FindOn<MapBuilder>("GameManager")->isCrystalLevel();
    // The free restart goes to the page of that name, and to three stars on a level that is not a
    // crystal one. Otherwise a loaded video decides; it is asked about only after the delay, so
    // one that loads meanwhile counts.
    if (Owner().Name() == "FinalScreenSimple" || perfect) {
        defaultButtonRestart->SetActive(true);
    } else if (ads->RewardedIsLoaded()) {
        rewardButtonRestart->SetActive(true);
    }
}

}  // namespace bv
