#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

// What moves on the page that ends a world.
namespace bv {

/// Hides its children, and shows them again one at a time.
class StarProgress final : public Component {
public:
    int StarsCount() const { return Owner().ChildCount(); }
    void SetActiveNextStar();

private:
    void OnWake() override;

    int _currentNumberStar = 0;
};

class StarsPositionOnCircle final : public Component {
public:
    static constexpr int DegreesInCircle = 360;

    float radius = 0;

    /// Spreads its children clockwise from the top.
    void SetStartPositionOnCircle();
};

/// Counts up to a flattering percentage, on the children "PercentResultFilling", "Stars" and "TextContainer".
class PercentResultShowing final : public Component {
public:
    int percentMin = 0, percentMax = 100;  // it is above the first

private:
    void OnStart() override;
    Routine CountUpTo(int percent);

    Ref<Image> _filling;
    Ref<StarProgress> _stars;
    Ref<TextGraphic> _text;
};

class ShowingCurrentMissionIcon final : public Component {
public:
    void SetImage(std::string picture);
};

/// Gives the icon beside it the picture of the present sprint.
class ChangerMissionIcon final : public Component {
    void OnStart() override;
};

}  // namespace bv
