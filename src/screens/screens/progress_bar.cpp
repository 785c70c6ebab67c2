/*
 * Builds a row of equal sliders and spreads one value across them. SetSliderCount must come before
 * UpdateProgressValue, which fills only the sliders that exist.
 */
#include "screens/screens/progress_bar.h"

#include "engine/scene/prefab.h"

namespace bv {

void ProgressBar::SetSliderCount(int count) {
    // Even a first count of 0 uses up the one call that counts.
    if (std::exchange(_barCountSet, true)) return;
    Object& mainSlider = *GetElement("MainSlider");
    for (int k = 0; k < count; ++k) {
        Object& segment = k == 0 ? mainSlider : Clone(mainSlider, {.parent = Owner()});
        SliderSetTransform(RectOf(segment), _maxWidth / static_cast<float>(count), k);
        _sliders.push_back(segment.Get<Slider>());
    }
}

void ProgressBar::SliderSetTransform(RectTransform& sliderInst, float width, int sliderNum) const {
    sliderInst.SetSizeDelta({width, sliderInst.SizeDelta().y});
    // Positions are centred on the parent: a width of 300 in three segments gives -100, 0 and 100.
    const float x = (width - _maxWidth) / 2 + static_cast<float>(sliderNum) * width;
    sliderInst.Owner().SetLocalScale(1).SetLocalPosition({x, 0, 0}).SetActive(true);
}

void ProgressBar::UpdateProgressValue(float newValue) {
    _barValue = newValue;
    for (const Ref<Slider>& slider : _sliders) {
        // Each slider takes at most 1 and passes on the rest: 2.4 leaves 1.4, then 0.4, then 0.
        slider->SetValue(std::min(newValue, 1.f));
        newValue = std::max(newValue - 1, 0.f);
    }
}

}  // namespace bv
