/*
 * Animates the chest's progress bar after a gain and opens the chest screen once it is full. Two
 * routines run side by side: Fill moves the bar, while Finish stops it after a set time, shows the
 * exact percentage and stores the gain.
 */
#include "progression/chests/chest_box_progress.h"

#include "services/config/morvenex_config.h"

namespace bv {
namespace {

constexpr int kFull = 100;

}  // namespace

void ChestBoxProgress::OnStart() {
    const int stored = _baseWrapper->GetChestBoxProgress();
    const int delta = MorvenexRemoteConfigFactory::Create()->ChestBoxDeltaPercentage();
    SetHeight(_fullVolume * stored / kFull);
    ShowPercent(stored);
    // Capped at full: 90 stored and a gain of 25 fill to 100.
    _progressCorutine = Run(Fill(std::min(SaturatingAdd(stored, delta), kFull)));
    Run(Finish(delta));
}

Routine ChestBoxProgress::Fill(int percent) {
    const float target = _fullVolume * percent / kFull;
    while (target > _fillSprite->SizeDelta().y) {
        // Each step covers a fraction of what is left, so the bar slows near the target. Finish
        // puts an end to it.
        SetHeight(Lerp(_fillSprite->SizeDelta().y, target, _fillingSpeed));
        ShowPercent(static_cast<int>(_fillSprite->SizeDelta().y / _fullVolume * kFull));
        co_await Seconds(0.01f);
    }
}

Routine ChestBoxProgress::Finish(int delta) {
    co_await Seconds(_setFinalValueTime);
    _progressCorutine.Stop();
    // Worked out before the gain is handed to the store, while the stored value is still the old
    // one.
    const int percent = std::min(SaturatingAdd(_baseWrapper->GetChestBoxProgress(), delta), kFull);
    ShowPercent(percent);
    _baseWrapper->SetChestBoxProgress(delta);
    if (percent < kFull) co_return;

    co_await Seconds(_timeBeforeChestBox);
    ScenManager()->ShowChestBox();
}

void ChestBoxProgress::SetHeight(float height) {
    _fillSprite->SetSizeDelta({_fillSprite->SizeDelta().x, height});
}

void ChestBoxProgress::ShowPercent(int percent) {
    _textProgress->text = std::to_string(percent) + "%";
}

}  // namespace bv
