#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "screens/framework/base_screen_controller.h"

namespace bv {

/// Knows which run of levels, or sprint, the player is in. Its object is named "SprintsProgress" and carries a
/// player-state store. Past the end of the list, the last sprint repeats.
class ProgressTargetsCounter final : public Component {
public:
    static constexpr const char* SprintField = "Sprint";
    static constexpr const char* SprintCountField = "SprintCount";
    static constexpr const char* SprintStartedField = "SprintStarted";

    // One entry for each sprint. The pictures and the events may be left out.
    std::vector<int> _sprintLong;  // in levels
    std::vector<bool> _showBar;
    std::vector<std::string> _firstImages, _targetImages;
    std::vector<Event<>> _sprintsTargetEvents;  // at each of its levels
    std::vector<Event<>> _sprintsStartEvents;   // once

    int LevelsInSprint() const { return _sprintLong.at(_sprint); }
    /// From 0.
    int CurrentLevelInSprint() const;
    /// True once the sprint's last level has been passed, until the next level loads.
    bool IsItLastLevelInSprint() const { return CurrentLevelInSprint() == LevelsInSprint(); }
    std::string FirstImage() const;
    std::string TargetImage() const;
    bool ShowBar() const { return _showBar.at(_sprint); }

    void NextSprint();
    /// Moves on to the sprint that holds the present level.
    void UpdateSprints();
    void InvokeCurrentEvents();

private:
    void OnWake() override;
    void ReadSprint();
    void Advance(int sprints);
    int LastSprint() const { return static_cast<int>(_sprintLong.size()) - 1; }

    int _sprint = 0;       // held within the list
    int _sprintCount = 0;  // completed
    Ref<IBaseGameWrapper> _wrapper;
};

/// Shows the present sprint as a row of markers between two pictures.
class WorldsProgressBar final : public BaseScreenController {
public:
    static constexpr float MaxWidth = 12.7f;
    // The children of a marker, one for each of its states.
    static constexpr const char* LevelPassedSprite = "LevelPassed";
    static constexpr const char* CurrentLevelSprite = "CurrentLevel";
    static constexpr const char* FeatureLevelSprite = "FeatureLevel";

    Ref<Image> _firstImage, _targetImage;  // it is their parents that are placed
    Ref<RectTransform> _barBackground;
    float _backgroundGap = 0, _levelGap = 0;
    Vec2 _imagesGap;
    Ref<Object> _mainSlider, _finishSlider, _shopSlider;  // inactive models of the markers
    std::vector<Ref<Object>> SlidersList;

    void SetSliderCount(int count);
    /// 3.1 makes the third marker the present one.
    void UpdateProgressValue(float value);

private:
    void OnStart() override;
    void SetTargetImages();
    void SetTargetImagePoints(float xPos);
    const Object& MarkerModel(int sliderNum, int count) const;
    void SliderSetTransform(Object& marker, float width, float startX, int sliderNum) const;

    Ref<ProgressTargetsCounter> _progressTargetsCounter;
    int _shopStartLevel = 0;
    bool _barCountSet = false;
};

}  // namespace bv
