#include "engine/physics/convex.h"

#include <limits>

namespace bv {
namespace {

constexpr float kEpsilon = 1e-4f;

Vec3 Inside(const Convex& shape, const Vec3& point) {
    return glm::conjugate(shape.rotation) * (point - shape.centre);
}

/// From the nearest point of the box to a point in the box's own space.
Vec3 Excess(const Vec3& point, const Vec3& extent) {
    return point - glm::clamp(point, -extent, extent);
}

/// Whether the whole of the sphere round the small box lies in the large one: the cheap answer for all that
/// moves within a wide trigger.
bool HoldsWhole(const Convex& large, const Convex& small) {
    return glm::all(
        glm::lessThanEqual(glm::abs(Inside(large, small.centre)) + glm::length(small.extent), large.extent));
}

bool BoxesOverlap(const Convex& a, const Convex& b) {
    if (HoldsWhole(a, b) || HoldsWhole(b, a)) return true;
    const glm::mat3 axesA = glm::mat3_cast(a.rotation), axesB = glm::mat3_cast(b.rotation);
    const auto separates = [&](const Vec3& axis) {
        const float reach = glm::dot(glm::abs(axis * axesA), a.extent) + glm::dot(glm::abs(axis * axesB), b.extent);
        return std::abs(glm::dot(b.centre - a.centre, axis)) > reach + kEpsilon;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(axesA[i], axesB[j]))) return false;
        }
    }
    return true;
}

/// The distance to a box is convex along a line, so its slope leads a bisection to the nearest point.
bool RoundOverlaps(const Convex& round, const Convex& other) {
    const Vec3 half = round.rotation * round.extent;
    Vec3 from = Inside(other, round.centre - half), to = Inside(other, round.centre + half);
    const float reach = round.radius + other.radius;
    while (true) {
        const Vec3 middle = (from + to) * 0.5f, excess = Excess(middle, other.extent);
        const float gap = glm::length(excess) - reach, span = Distance(from, to);
        if (gap <= 0) return true;
        if (!(gap <= span * 0.5f) || span < 0.005f) return false;
        (glm::dot(excess, to - from) > 0 ? to : from) = middle;
    }
}

std::optional<float> CastAtBox(const Vec3& origin, const Vec3& direction, const Vec3& extent) {
    float enter = -std::numeric_limits<float>::infinity(), leave = -enter;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-7f) {
            if (std::abs(origin[axis]) > extent[axis]) return std::nullopt;
            continue;
        }
        const float middle = -origin[axis] / direction[axis], half = extent[axis] / std::abs(direction[axis]);
        enter = std::max(enter, middle - half);
        leave = std::min(leave, middle + half);
    }
    if (enter > leave || enter < 0) return std::nullopt;
    return enter;
}

/// Steps to where the tangent plane is, which never overshoots on something convex.
std::optional<float> CastAtRound(const Vec3& origin, const Vec3& direction, const Convex& shape) {
    float travelled = 0;
    for (int step = 0; step < 24; ++step) {
        const Vec3 excess = Excess(origin + direction * travelled, shape.extent);
        const float gap = glm::length(excess) - shape.radius, approach = -glm::dot(Normalized(excess), direction);
        if (gap < 1e-3f) return step > 0 ? std::optional(travelled) : std::nullopt;
        if (approach < kEpsilon) break;
        travelled += gap / approach;
    }
    return std::nullopt;
}

/// Whether the other is too far from the round's line for the sphere that holds it to reach: the cheap answer
/// for most of what a long blade passes.
bool OutOfReach(const Convex& round, const Convex& other) {
    const Vec3 half = round.rotation * round.extent, offset = other.centre - round.centre;
    const float along =
        glm::dot(half, half) > 0 ? std::clamp(glm::dot(offset, half) / glm::dot(half, half), -1.f, 1.f) : 0;
    return glm::length(offset - half * along) > round.radius + glm::length(other.extent) + other.radius + kEpsilon;
}

}  // namespace

Bounds Convex::Enclosure() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {centre,
            glm::abs(axes[0]) * extent.x + glm::abs(axes[1]) * extent.y + glm::abs(axes[2]) * extent.z + radius};
}

float Convex::Volume() const {
    if (radius == 0) return 8 * extent.x * extent.y * extent.z;
    return kPi * radius * radius * (radius * 4 / 3 + extent.y * 2);
}

bool Convex::Overlaps(const Convex& other) const {
    if (radius > 0) return !OutOfReach(*this, other) && RoundOverlaps(*this, other);
    if (other.radius > 0) return !OutOfReach(other, *this) && RoundOverlaps(other, *this);
    return BoxesOverlap(*this, other);
}

std::optional<float> Convex::Cast(const Vec3& origin, const Vec3& direction) const {
    const Vec3 start = Inside(*this, origin), along = glm::conjugate(rotation) * direction;
    return radius > 0 ? CastAtRound(start, along, *this) : CastAtBox(start, along, extent);
}

bool Convex::Resembles(const Convex& other) const {
    return Distance(centre, other.centre) + Distance(extent, other.extent) + std::abs(radius - other.radius) <
               2e-3f &&
           Near(rotation, other.rotation);
}

}  // namespace bv
