#pragma once

#include <optional>

#include "engine/core/math.h"

namespace bv {

/// A box with a skin. With no skin it is a box; with no box a sphere; with a box that is only a line, a capsule.
struct Convex {
    Vec3 centre;
    Quat rotation;
    Vec3 extent;  // half the size of the box
    float radius = 0;

    Bounds Enclosure() const;
    float Volume() const;
    bool Overlaps(const Convex& other) const;
    /// How far along the ray it is hit. A ray that starts inside does not hit.
    std::optional<float> Cast(const Vec3& origin, const Vec3& direction) const;
    /// Equal but for rounding.
    bool Resembles(const Convex& other) const;
};

}  // namespace bv
