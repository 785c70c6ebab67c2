/*
 * Judges from the screen's size and density whether the device is a tablet, and sets the canvas's
 * reference size on those.
 */
#include "screens/framework/device_scaling.h"

#include "engine/core/locator.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "platform/backends/ad_mediation.h"
#include "services/diagnostics/utils.h"

namespace bv {

bool PlatformUtils::IsAndroidTablet() {
    const Vec2 size = Use<Screen>().Size();
    // Both tests must hold, in either orientation. 2560 by 1600 at 300 dpi is about 10 inches with
    // a ratio of 1.6, so a tablet; 2400 by 1080 has 2.2 and fails.
    return DeviceDiagonalSizeInInches() > 6.5f && std::max(size.x, size.y) / std::min(size.x, size.y) < 2;
}

float PlatformUtils::DeviceDiagonalSizeInInches() {
    return glm::length(Vec2(Use<Screen>().Size())) / Use<Screen>().Dpi();
}

float PlatformUtils::CalculateBannerHeight() {
    return Use<Screen>().Density() * AdMediation::kBannerHeight;
}

void CanvasScalerForIPad::OnWake() {
    if (!PlatformUtils::IsAndroidTablet()) return;
    const Ref<Canvas> canvas = Owner().Get<Canvas>();
    if (!canvas) Utils::LogAndCrash("CanvasScaler does not exists on this Canvas.");
    canvas->referenceSize = {X, Y};
    canvas->match = 1;
}

}  // namespace bv
