#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "screens/framework/base_screen_controller.h"

namespace bv {

/// A bar of equal segments, each a copy of its child "MainSlider". A value of 2.4 fills two, and 0.4 of the third.
class ProgressBar final : public BaseScreenController {
public:
    float _maxWidth = 300;

    /// Only the first call counts.
    void SetSliderCount(int count);
    void UpdateProgressValue(float newValue);
    float GetCurrentValue() const { return _barValue; }

private:
    void SliderSetTransform(RectTransform& sliderInst, float width, int sliderNum) const;

    std::vector<Ref<Slider>> _sliders;
    float _barValue = 0;
    bool _barCountSet = false;
};

}  // namespace bv
