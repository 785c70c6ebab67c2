/*
 * Converts rotations between angles, directions and quaternions, and does the matrix and box
 * arithmetic of transforms. Euler and ToEuler must agree on the order of axes, and LookRotation
 * goes through Euler too.
 */
#include "engine/core/math.h"

namespace bv {

Quat LerpUnclamped(const Quat& from, const Quat& to, float factor) {
    // A quaternion and its negative are the same rotation; the one with the positive dot product
    // gives the shorter turn.
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - factor) + nearer * factor);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

Vec3 Normalized(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : Vec3{};
}

bool Near(const Vec3& a, const Vec3& b) {
    return Distance(a, b) < 1e-5f;
}

bool Near(const Quat& a, const Quat& b) {
    return std::abs(glm::dot(a, b)) > 1 - 1e-6f;
}

Quat Euler(float x, float y, float z) {
    return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Quat Euler(const Vec3& angles) {
    return Euler(angles.x, angles.y, angles.z);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // With Euler's order this entry is minus the sine of x. Rounding can push it past 1, where
    // asin gives NaN.
    Vec3 angles{std::asin(std::clamp(-m[2].y, -1.f, 1.f)), 0, 0};
    if (std::abs(m[2].y) < 0.999999f) {
        angles.y = std::atan2(m[2].x, m[2].z);
        angles.z = std::atan2(m[0].y, m[1].y);
    } else {
        angles.y = std::atan2(-m[0].z, m[0].x);  // Looking straight up or down, y and z turn about one axis.
    }
    angles = glm::degrees(angles);
    for (int axis = 0; axis < 3; ++axis) {
        // -90 becomes 270, but a rounding error such as -0.00001 becomes 0 rather than almost 360.
        if (angles[axis] < 0) angles[axis] = angles[axis] < -1e-4f ? angles[axis] + 360 : 0;
    }
    return angles;
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat LookRotation(const Vec3& direction) {
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return Euler(glm::degrees(pitch), glm::degrees(std::atan2(direction.x, direction.z)), 0);
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute values add up to the furthest reach: a cube of half size 1 turned 45 degrees about
    // y reaches 0.71 + 0.71, about 1.41, along x.
    const auto reach = [&](int axis) { return glm::abs(Vec3(matrix[axis])) * extent[axis]; };
    return {TransformPoint(matrix, centre), reach(0) + reach(1) + reach(2)};
}

}  // namespace bv
