/*
 * Carries a level's stars from play to the result screen. As cubes are cut, the slider turns its
 * value into a percentage and passes a star at its threshold, storing the count in the
 * preferences. The result screen reads that count, lights the earned stars and only then starts
 * their timed entrance, in which the lit flag of each star decides whether its sound plays.
 */
#include "screens/result/level_stars.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "gameplay/cutting/cutable_object.h"
#include "gameplay/sound/sound_controller.h"
#include "platform/storage/preferences.h"
#include "screens/result/screen_note.h"

namespace bv {
namespace {

constexpr const char* kStarsKey = "ResultLevelStars";

/// True if the star is lit.
bool Animate(const Image& star, const std::string& trigger) {
    star.Owner().Get<Animator>()->SetTrigger(trigger);
    // An unearned star is animated as well; the flag only tells the caller whether to play a
    // sound.
    return star.Owner().Get<ResultStarsInfo>()->StarIsActive;
}

}  // namespace

void ResultStarsWrapper::SetResultLevelStars(int value) {
    Prefs().SetInt(kStarsKey, value);
}

int ResultStarsWrapper::GetResultLevelStars() {
    return Prefs().GetInt(kStarsKey);
}

void LevelProgressSliderInfo::OnStart() {
    // The slider starts with the level's first touch, and a level must not inherit the stars of an earlier one.
    ResultStarsWrapper::SetResultLevelStars(0);
    _gameProgressSlider = Owner().Get<Slider>();
    _gameProgressSlider->maxValue = static_cast<float>(FindOn<CuttingLevelProgress>("GameManager")->TotalCubes());
    _gameStarsSoundController = FindOn<GameStarsSoundController>("GameManager");
    _screenNote = FindOn<ScreenNote>("Panel_Notes");
}

int LevelProgressSliderInfo::GetPercent(int maximum, int value) {
    // With 45 of 60 cubes this is 4500 / 60 = 75. The 64-bit product keeps a value above about 21
    // million from overflowing before the division.
    return maximum == 0 ? 0 : Saturate(std::int64_t{value} * 100 / maximum);
}

void LevelProgressSliderInfo::SetCurrentValue(int value) {
    Slider& slider = *_gameProgressSlider;
    slider.SetValue(static_cast<float>(value));
    const int percent = GetPercent(static_cast<int>(slider.maxValue), static_cast<int>(slider.Value()));
    // Tested from the highest threshold down, because a percentage past the last one is past the
    // lower ones too.
    if (percent >= percentageForLastStar) {
        PassStar(3, *lastStar);
    } else if (percent >= percentageForSecondStar) {
        PassStar(2, *secondStar);
    } else if (percent >= percentageForFirstStar) {
        PassStar(1, *firstStar);
    }
}

void LevelProgressSliderInfo::PassStar(int count, Image& mark) {
    // The exchange marks the star as passed and returns its earlier state, so later cuts above the
    // same threshold do not repeat the sound and animation.
    if (std::exchange(_starPassed.at(count - 1), true)) return;
    ResultStarsWrapper::SetResultLevelStars(count);
    mark.sprite = activeStar;
    mark.Owner().Get<Animator>()->SetTrigger("SetIncrease");
    _screenNote->SetStar();
    _gameStarsSoundController->ProgressStarsSoundPlay();
}

void ResultStarsMonoBehaviour::OnStart() {
    const std::array stars{firstStar, secondStar, lastStar};
    const int earned = ResultStarsWrapper::GetResultLevelStars();
    // A stored count above three lights no star, which keeps the index within the array.
    if (earned <= std::ssize(stars)) {
        for (int i = 0; i < earned; ++i) Light(*stars[i]);
    }
    Run(BringIn());
}

void ResultStarsMonoBehaviour::Light(Image& star) const {
    star.sprite = templateActiveStarSprite;
    Object& object = star.Owner().SetLocalScale(1);
    object.GetInChildren<Trail>(Among::All)->SetEnabled(true);
    object.GetInChildren<ParticleSystem>(Among::All)->Play();
    object.Get<ResultStarsInfo>()->StarIsActive = true;
}

Routine ResultStarsMonoBehaviour::BringIn() {
    const Ref<ResultStarsSoundController> sounds = Owner().Get<ResultStarsSoundController>();
    co_await Seconds(starAnimationDelay);
    if (Animate(*firstStar, "StartFirstStarAnimation")) sounds->ResultFirstStarSoundPlay();
    co_await Seconds(starAnimationDelay);
    if (Animate(*secondStar, "StartSecondStarAnimation")) sounds->ResultSecondStarSoundPlay();
    co_await Seconds(starAnimationDelay);
    if (Animate(*lastStar, "StartThirdStarAnimation")) sounds->ResultThirdStarSoundPlay();
}

}  // namespace bv
