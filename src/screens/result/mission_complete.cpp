/*
 * Counts a random percentage up, filling an image and showing stars one after another as it goes;
 * the stars hide themselves on waking. Separate helpers place children on a circle and put the
 * current sprint's picture into an icon.
 */
#include "screens/result/mission_complete.h"

#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "screens/result/sprints.h"

namespace bv {

void StarProgress::OnWake() {
    for (const Ref<Object>& star : Owner().Children()) star->SetActive(false);
}

void StarProgress::SetActiveNextStar() {
    if (_currentNumberStar < StarsCount()) Owner().Child(_currentNumberStar++).SetActive(true);
}

void StarsPositionOnCircle::SetStartPositionOnCircle() {
    const int count = Owner().ChildCount();
    for (int i = 0; i < count; ++i) {
        // Five children stand 360 / 5 = 72 degrees apart, at 90, 18, -54 and so on; without
        // children the loop never divides.
        const float angle = static_cast<float>(90 - DegreesInCircle / count * i);
        Owner().Child(i).SetLocalPosition({radius * Cos(angle), radius * Sin(angle), 0});
    }
}

void PercentResultShowing::OnStart() {
    _filling = Owner().FindChild("PercentResultFilling")->Get<Image>();
    _stars = Owner().FindChild("Stars")->Get<StarProgress>();
    _text = Owner().FindChild("TextContainer/TextProgress")->Get<TextGraphic>();
    _filling->fillAmount = 0;
    _text->text = "0";
    Run(CountUpTo(EffectsRandom().Range(percentMax, percentMin)));
}

Routine PercentResultShowing::CountUpTo(int percent) {
    const float tick = static_cast<float>(percent) / 100;
    const float stepsOnStar = static_cast<float>(100 / std::max(_stars->StarsCount(), 1)) / tick;
    float progress = 0;
    co_await Seconds(0.5f);
    for (int i = 0; i <= 100; ++i) {
        progress += tick;
        // For 80 percent and three stars the spacing is 33 / 0.8 = 41.25 steps, so stars appear at
        // steps 0, 42 and 83, the first whole steps at or past each multiple.
        if (std::fmod(static_cast<float>(i), stepsOnStar) < 1) _stars->SetActiveNextStar();
        _filling->fillAmount += 0.01f * tick;
        _text->text = std::to_string(static_cast<int>(progress));
        co_await NextStep();
    }
    // The 101 additions overshoot, to 0.808 for 80 percent, so the end is set exactly.
    _filling->fillAmount = tick;
}

void ShowingCurrentMissionIcon::SetImage(std::string picture) {
    Owner().FindChild("CurrentMissionIkon")->GetInChildren<Image>()->sprite = std::move(picture);
}

void ChangerMissionIcon::OnStart() {
    Owner().Get<ShowingCurrentMissionIcon>()->SetImage(
        FindOn<ProgressTargetsCounter>("SprintsProgress")->FirstImage());
}

}  // namespace bv
