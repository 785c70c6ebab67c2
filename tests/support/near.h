#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/core/math.h"

namespace glm {

inline void PrintTo(const vec2& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}

inline void PrintTo(const vec3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace glm

namespace bv {

MATCHER_P2(IsWithinOf, tolerance, wanted, "") {
    return Distance(arg, wanted) <= tolerance;
}

/// Matches a vector; a `Vec2` has to be named as one.
template <class Vector = Vec3>
auto IsNear(const Vector& wanted, float tolerance = 1e-3f) {
    return IsWithinOf(tolerance, wanted);
}

}  // namespace bv
