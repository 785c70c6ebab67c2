/*
 * Generates numbers by stepping a 64-bit state and scrambling it, so a seed fixes the whole
 * sequence; two separate shared streams are seeded together.
 */
#include "engine/core/random.h"

namespace bv {

std::uint64_t RandomSource::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomSource::Range(int from, int to) {
    if (from == to) return from;
    // 64 bits hold the widest gap between two ints. Range(5, 2) has a span of 3 and gives 5, 4 or
    // 3.
    const auto span = static_cast<std::uint64_t>(std::abs(std::int64_t{to} - from));
    const auto offset = static_cast<std::int64_t>(Next() % span);
    return static_cast<int>(from < to ? from + offset : from - offset);
}

float RandomSource::Range(float from, float to) {
    // 24 bits fit a float exactly, so the fraction stays below 1.
    return from + (to - from) * (static_cast<float>(Next() >> 40) / (1 << 24));
}

Vec3 RandomSource::InBox(const Vec3& extent) {
    return Vec3{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)} * extent;
}

Vec3 RandomSource::Direction() {
    // An even height with an even angle spreads the directions evenly over the sphere.
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 360.f);
    const float radius = std::sqrt(1 - height * height);
    return {radius * Cos(angle), height, radius * Sin(angle)};
}

RandomSource& Random() {
    static RandomSource source;
    return source;
}

RandomSource& EffectsRandom() {
    static RandomSource source;
    return source;
}

void SeedRandom(std::uint64_t seed) {
    Random() = RandomSource(seed);
    EffectsRandom() = RandomSource(~seed);
}

}  // namespace bv
