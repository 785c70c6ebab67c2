/*
 * Works out how high the strip behind the banner must be in screen pixels, and sizes a rectangle
 * to match. The size is worked out again at each layout.
 */
#include "services/ads/banner_background.h"

#include "engine/core/locator.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "screens/framework/device_scaling.h"

namespace bv {

float BannerBackgroundHeight() {
    const Screen& screen = Use<Screen>();
    const Rect safe = screen.SafeArea();
    // The lower inset counts only if the safe area's `max.y`, cut to a whole number, differs from
    // the screen's height. With a height of 2400, a `max.y` of 2300 and a `min.y` of 60.5, the
    // offset is 60; with a `max.y` of 2400 it is 0.
    const float offset = static_cast<int>(safe.max.y) != screen.Size().y ? std::trunc(safe.min.y) : 0;
    return offset + PlatformUtils::CalculateBannerHeight() + screen.Density();
}

void AdsBackgroundRescalingMonoBehaviour::OnLayout() {
    const Vec2 pixels(Use<Screen>().Size().x, BannerBackgroundHeight());
    // The canvas scales its contents up, so the pixels are divided by its factor first: 1080
    // pixels at a factor of 2 become 540 units. The owner needs a canvas above it.
    RectOf(Owner()).SetSizeDelta(pixels / Owner().GetInParent<Canvas>()->ScaleFactor());
}

}  // namespace bv
