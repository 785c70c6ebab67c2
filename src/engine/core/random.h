#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace bv {

/// A seedable stream of numbers that is the same on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : _state(seed) {}

    /// From `from` up to but not including `to`, in either direction; equal bounds give that bound.
    int Range(int from, int to);
    float Range(float from, float to);
    bool Chance(float probability) { return Range(0.f, 1.f) < probability; }
    /// A point with each coordinate within the extent.
    Vec3 InBox(const Vec3& extent);
    Vec3 Direction();

    template <class Items>
    const auto& Pick(const Items& items) {
        return items.at(Range(0, static_cast<int>(std::size(items))));
    }

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

/// The source of everything that can change play.
RandomSource& Random();
/// The source of what is only seen or heard, so that drawing it or not never changes play.
RandomSource& EffectsRandom();
void SeedRandom(std::uint64_t seed);

}  // namespace bv
