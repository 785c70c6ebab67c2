/*
 * Runs the level-complete screens, from showing the reward to banking it and moving on. The reward
 * in _diamondResult is shared by the whole flow: a finished video multiplies it, the label counts
 * up by the difference, and BankAndLeave adds the final amount to the balance. FinalScreen
 * supplies the buttons and the fixed multiplier, while the base does the reporting, the flights
 * and the way out. BeginLeaving is the gate that keeps a reward from being banked twice.
 */
#include "screens/screens/final_screen.h"

#include "engine/scene/find.h"
#include "screens/framework/screen_presets.h"
#include "services/analytics/analytics_manager.h"

namespace bv {

void FinalScreenBase::OnStart() {
    _analytics = FindByType<AnalyticsManager>();
    _diamondResultText = GetElement("Text_DiamondsNumber", true)->Get<DynamicChangeableNumber>();
    _diamondFlight = GetElement("FinalDiamondFlight")->Get<DiamondFlightManager>();
    // The label is built once, here, so the reward must be set before the screen starts. Later
    // changes reach the label only as a difference, through ShowGain.
    _diamondResultText->TextComponent()->text = "+" + std::to_string(_diamondResult);
    OnClick("Button_Restart", [this] { RestartClicked(); });
}

void FinalScreenBase::OnDisable() {
    // The list is emptied as it is walked, so a second disable finds nothing to forget. A button
    // may already be gone by then, hence the test.
    for (const Ref<Button>& button : std::exchange(_buttons, {})) {
        if (button) button->onClick.Forget(*this);
    }
}

void FinalScreenBase::OnClick(std::string_view button, Action action) {
    _buttons.push_back(GetElement(button)->Get<Button>());
    _buttons.back()->onClick.Listen(*this, std::move(action));
}

void FinalScreenBase::RestartClicked() {
    if (!_leaving) _scenManager->ShowRestartScreen();
}

void FinalScreenBase::OfferVideo(Action rewarded) {
    _analytics->IncreaseRewardClicked(_baseWrapper->GetCurrentLevel(), _diamondResult);
    _scenManager->AdsManager()->ShowRewarded("level_win_kpvo", WhileAlive(std::move(rewarded)));
}

int FinalScreenBase::Multiply(int multiplier) {
    // A reward of 20 times 3 stores 60 and returns 40. The label already shows the 20, so it needs
    // only the difference. Near the top of the int range the product saturates, and the gain is
    // smaller to match.
    const int old = std::exchange(_diamondResult, SaturatingMultiply(_diamondResult, multiplier));
    _analytics->RewardIncreased(_baseWrapper->GetCurrentLevel(), _diamondResult);
    return _diamondResult - old;
}

void FinalScreenBase::ShowGain(int gain, int sprites) {
    _diamondFlight->SetDiamonds(sprites);
    _diamondFlight->SetDiamondPosOnCircle(1000, 2000);
    _diamondFlight->RunDiamondsFromPoint(_diamondResultText->Owner().Position(), 0.15f, 1, true);
    _diamondResultText->SetDeltaNumber(0.6f, 0.6f, gain, true);
}

Routine FinalScreenBase::BankAndLeave(Ref<Object> mainPreset, int sprites) {
    mainPreset->SetActive(false);
    _RewardedClickedPreset->SetActive(false);
    _NextLevelClickedPreset->SetActive(true);
    // This adds to the balance, despite its name. It comes before the first wait, so a screen
    // closed during the animation has already stored the reward.
    _baseWrapper->SetCurrencyAmount(_diamondResult);

    _diamondFlight->SetDiamonds(sprites);
    _diamondFlight->RunDiamondsFromPoint({}, 0.05f, 0.5f, false);
    co_await Seconds(0.5f);
    _diamondFlight->RunDiamondsFromPoint(_diamondMainText->Owner().Position(), 0.1f, 0.5f, true);
    _diamondMainText->SetDeltaNumber(0.5f, 0.7f, _diamondResult, false);
    co_await Seconds(2);

    // The level must advance before either exit below, because the next scene reads its level from
    // the stored number.
    _baseWrapper->SetNextLevel();
    if (_ChestBoxPreset) {
        _ChestBoxPreset->SetActive(true);
        co_await Seconds(_ChestBoxTime);
    }
    // True means fewer than three keys: 0 to 2 keys reload the level scene, and 3 open the chest
    // room.
    if (SetChestRoom()) {
        _levelLoader->ReloadScene("level_win");
    } else {
        _scenManager->ShowChestRoom();
    }
}

void FinalScreen::OnStart() {
    FinalScreenBase::OnStart();
    GetElement("Text_GetX", true)->Get<TextGraphic>()->text += " x" + std::to_string(_rewardMultiplier);
    OnClick("Button_GetX", [this] { GetXClicked(); });
    // Both ways onward share one handler, so whichever is tapped first closes the other.
    OnClick("Button_NoThanks", [this] { NextLevelClicked(); });
    OnClick("Button_NextLevel", [this] { NextLevelClicked(); });
}

void FinalScreen::GetXClicked() {
    // This tests the flag without setting it, so the player can still go on if the video gives no
    // reward.
    if (!Leaving()) OfferVideo([this] { GetXRewardedShown(); });
}

void FinalScreen::GetXRewardedShown() {
    _mainPreset->Get<ScreenStateReader>()->StopRoutines();
    _mainPreset->SetActive(false);
    _RewardedClickedPreset->SetActive(true);
    const int gain = Multiply(_rewardMultiplier);
    // Only the sprites are capped: a gain of 700 flies 500 of them, and the label still counts up
    // by 700.
    ShowGain(gain, std::min(gain, kMostSprites));
}

void FinalScreen::NextLevelClicked() {
    // A second tap during the animation would otherwise bank the reward again and skip a level.
    if (!BeginLeaving()) return;
    const float sprites = _particleDiamondMultiplier * static_cast<float>(DiamondResult());
    // The cap is applied while the number is still a float, because converting one beyond the int
    // range is undefined. With 2 sprites for a crystal, 400 crystals give 800, cut to 500.
    Run(BankAndLeave(_mainPreset, static_cast<int>(std::min<float>(sprites, kMostSprites))));
}

}  // namespace bv
