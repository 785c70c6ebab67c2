#pragma once

#include "engine/scene/component.h"

namespace bv {

/// The height of the strip behind the banner, in pixels.
float BannerBackgroundHeight();

/// Keeps its rectangle as wide as the screen and as high as the banner needs, also when the window is resized.
class AdsBackgroundRescalingMonoBehaviour final : public Component {
    void OnWake() override { OnLayout(); }
    void OnLayout() override;
};

}  // namespace bv
