/*
 * Shows progress towards a goal as a text with a bar, or as a row of dots.
 */
#include "progression/missions/progress_panels.h"

#include <fmt/format.h>

namespace bv {
namespace {

constexpr float kFillSpeed = 0.08f;  // of the way that is left, in a frame

}  // namespace

void TextProgressPanel::UpdateProgress(int currentProgress, int fullProgress) {
    Owner().GetInChildren<TextGraphic>(Among::All)->text = fmt::format("{}/{}", currentProgress, fullProgress);
    // A goal of zero or less counts as reached, which also avoids dividing by zero.
    _share = fullProgress > 0 ? static_cast<float>(currentProgress) / static_cast<float>(fullProgress) : 1;
}

void TextProgressPanel::OnFrame() {
    // From empty towards full the bar goes to 0.08, then 0.154, slowing as it nears the share.
    bar->fillAmount = Lerp(bar->fillAmount, _share, kFillSpeed);
}

void DotProgressPanel::UpdateProgress(int currentProgress, int fullProgress) {
    const auto dots = Owner().GetAllInChildren<DotProgressChanger>(Among::All);
    for (int i = 0; i < fullProgress; ++i) dots.at(i)->SetComplete(i < currentProgress);
}

void DotProgressChanger::SetComplete(bool complete) {
    Image& image = *Owner().Get<Image>();
    // Kept from the first call, before the image is recoloured, so that a dot can be unmarked
    // again.
    if (!_startColor) _startColor = image.color;
    image.color = complete ? _completeColor : *_startColor;
    Owner().Child(0).SetActive(complete);
}

}  // namespace bv
