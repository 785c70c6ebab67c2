#pragma once

#include "engine/scene/component.h"

namespace bv {

struct PlatformUtils {
    static bool IsIpad() { return false; }
    static bool IsAndroidTablet();
    static float DeviceDiagonalSizeInInches();
    /// In pixels.
    static float CalculateBannerHeight();
};

/// On a tablet, makes its canvas keep the reference height, whatever the width.
class CanvasScalerForIPad final : public Component {
public:
    static constexpr float X = 2224, Y = 1668;

private:
    void OnWake() override;
};

}  // namespace bv
