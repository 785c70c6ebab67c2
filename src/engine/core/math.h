#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// x is right, y is up and z points away from the viewer. Angles are in degrees.
namespace bv {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

inline float Sin(float degrees) {
    return std::sin(glm::radians(degrees));
}

inline float Cos(float degrees) {
    return std::cos(glm::radians(degrees));
}

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float factor) {
    return from + (to - from) * factor;
}

/// Turns the shorter way round.
Quat LerpUnclamped(const Quat& from, const Quat& to, float factor);

template <class T>
T Lerp(const T& from, const T& to, float factor) {
    return LerpUnclamped(from, to, Clamp01(factor));
}

/// Where the value lies between the two, from 0 to 1; 0 if they are equal.
float InverseLerp(float from, float to, float value);

template <class T>
float Distance(const T& a, const T& b) {
    return glm::distance(a, b);
}

template <class T>
T MoveTowards(const T& from, const T& to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

/// The zero vector stays zero.
Vec3 Normalized(const Vec3& vector);

/// Equality with a tolerance, so that an interpolation that runs "until equal" ends.
bool Near(const Vec3& a, const Vec3& b);
bool Near(const Quat& a, const Quat& b);

/// Turns about z, then x, then y. A negative z tips up toward +x.
Quat Euler(float x, float y, float z);
Quat Euler(const Vec3& angles);
/// Each angle is in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// The rotation without roll that turns forward into the direction.
Quat LookRotation(const Vec3& direction);

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

inline Vec3 TransformPoint(const Mat4& matrix, const Vec3& point) {
    return matrix * Vec4(point, 1);
}

/// Holds a sum or product at the limits of a 32-bit integer, where it would wrap.
inline int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

inline int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

inline int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(const Vec2& point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 centre, extent;  // extent is half the size

    static Bounds Between(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vec3 Min() const { return centre - extent; }
    Vec3 Max() const { return centre + extent; }
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace bv
