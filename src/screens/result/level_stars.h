#pragma once

#include <array>
#include <string>

#include "engine/audio/audio.h"
#include "engine/ui/image.h"

namespace bv {

class GameStarsSoundController;
class ScreenNote;
class Slider;

/// The stars that the present level has earned, from 0 to 3.
namespace ResultStarsWrapper {
void SetResultLevelStars(int value);
int GetResultLevelStars();
}  // namespace ResultStarsWrapper

/// Fills its slider with the share of the level's cubes that are cut, and lights the three stars along it.
class LevelProgressSliderInfo final : public Component {
public:
    int percentageForFirstStar = 0, percentageForSecondStar = 0, percentageForLastStar = 0;  // rising
    Ref<Image> firstStar, secondStar, lastStar;  // each with an animator
    std::string activeStar;

    /// Takes the number of cubes cut so far.
    void SetCurrentValue(int value);
    /// Rounded down; 0 of a maximum of 0.
    static int GetPercent(int maximum, int value);

private:
    void OnStart() override;
    void PassStar(int count, Image& mark);

    std::array<bool, 3> _starPassed{};
    Ref<Slider> _gameProgressSlider;
    Ref<GameStarsSoundController> _gameStarsSoundController;
    Ref<ScreenNote> _screenNote;
};

class ResultStarsInfo final : public Component {
public:
    bool StarIsActive = false;
};

/// Plays through the audio source of its object.
class ResultStarsSoundController final : public Component {
public:
    AudioClip firstStarClip, secondStarClip, thirdStarClip;

    void ResultFirstStarSoundPlay() { Play(firstStarClip); }
    void ResultSecondStarSoundPlay() { Play(secondStarClip); }
    void ResultThirdStarSoundPlay() { Play(thirdStarClip); }

private:
    void Play(const AudioClip& clip) { Owner().Get<AudioSource>()->PlayOneShot(clip); }
};

/// Brings in the three stars of the level-complete screen one after another, the earned ones lit.
class ResultStarsMonoBehaviour final : public Component {
public:
    Ref<Image> firstStar, secondStar,
        lastStar;  // each with an animator, a trail, particles and a `ResultStarsInfo`
    std::string templateActiveStarSprite;
    float starAnimationDelay = 0;  // seconds

private:
    void OnStart() override;
    void Light(Image& star) const;
    Routine BringIn();
};

}  // namespace bv
