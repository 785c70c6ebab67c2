#pragma once

#include "engine/ui/label.h"
#include "screens/framework/base_screen_controller.h"

namespace bv {

/// Fills the chest box by one level's worth when it starts, and opens the chest-box screen if that makes it full.
class ChestBoxProgress final : public BaseScreenController {
public:
    float _setFinalValueTime = 1.2f, _timeBeforeChestBox = 0.4f;  // seconds
    float _fillingSpeed = 0.05f;                                  // the share of what is left, for each step
    Ref<RectTransform> _fillSprite;                               // its height is the fill
    float _fullVolume = 0;                                        // that height at 100 %
    Ref<TextGraphic> _textProgress;

private:
    void OnStart() override;
    Routine Fill(int percent);
    Routine Finish(int delta);
    void SetHeight(float height);
    void ShowPercent(int percent);

    RoutineHandle _progressCorutine;
};

}  // namespace bv
