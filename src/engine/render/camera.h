#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace bv {

struct Lighting {
    Vec3 toKey{-0.42f, 0.78f, -0.46f};
    Color key{0.36f, 0.32f, 0.23f};
    Color sky{0.76f, 0.78f, 0.85f}, ground{0.64f, 0.6f, 0.72f};  // the fill from above and from below
};

struct Fog {
    Color color;
    float start = 1e5f, end = 2e5f;
};

/// Looks along its object's z axis. Of those enabled, the one of the highest order is drawn.
class Camera final : public Component {
public:
    float focalLength = 24;
    float nearPlane = 2, farPlane = 2500;
    int order = 0;
    Color background = kBlack;
    Fog fog;
    Lighting lighting;
    float saturation = 1;

    /// The one on the object tagged "MainCamera"; empty if there is none.
    static Ref<Camera> Main();

    float FieldOfView() const;
    Mat4 ViewProjection() const;
    /// In fractions of the screen from its bottom left, with the distance ahead as z.
    Vec3 ToViewport(const Vec3& worldPoint) const;
    /// In fractions of the screen from its bottom; it may lie far outside.
    float HorizonHeight() const;
};

/// A wash of colour over the camera's background, and over the layers before it.
class SkyLayer final : public Component {
public:
    Color color;
    float clearAt = 0, fullAt = 1;  // heights, as fractions of the screen from its bottom
    bool fromHorizon = false;       // or from the horizon, so that the wash moves as the camera tilts
    int order = 0;                  // a higher one lies over a lower; among equals, the newer
};

}  // namespace bv
