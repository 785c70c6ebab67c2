/*
 * Checks the maths, easing and random-number helpers by calling them directly, with no engine
 * running. Turns, blends and ranges are compared with results worked out by hand, and the random
 * tests compare draws made from chosen seeds.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "support/near.h"

namespace bv {
namespace {

using testing::ElementsAre;

TEST(Maths, EulerAnglesTurnAboutZThenXThenY) {
    EXPECT_THAT(Euler(0, 0, -90) * kUp, IsNear(kRight));
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp));
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight));  // up, then forward, then right again
    EXPECT_THAT(LookRotation({1, 2, -2}) * kForward, IsNear(Vec3(1, 2, -2) / 3.f));
}

TEST(Maths, EulerAnglesReadBackWithinOneTurn) {
    // Angles read back from 0 up to 360, so -135 comes back as 225, and a hair below zero as 0
    // rather than 360. At a pitch of 90, turns about Y and Z coincide; the reading gives them to Y
    // and leaves Z at 0.
    for (const auto& [given, read] : {
             std::pair{Vec3(10, 20, 30), Vec3(10, 20, 30)},
             {{-10, -20, -30}, {350, 340, 330}},
             {{0, 0, 360}, {0, 0, 0}},
             {{0, 0, -1e-6f}, {0, 0, 0}},
             {{0, 0, -135}, {0, 0, 225}},
             {{90, 40, 0}, {90, 40, 0}},
         }) {
        EXPECT_THAT(ToEuler(Euler(given)), IsNear(read, 0.05f));
    }
}

TEST(Maths, InterpolationClampsAndTakesTheShortWay) {
    EXPECT_EQ(Lerp(2.f, 4.f, 1.5f), 4);
    EXPECT_EQ(LerpUnclamped(2.f, 4.f, 1.5f), 5);
    EXPECT_EQ(InverseLerp(3, 3, 7), 0);
    EXPECT_EQ(MoveTowards(0.f, 1.f, 5), 1);
    // The short way from 350 to 30 is 40 degrees through 0, so half of it ends at 10; a plain
    // average would give 190.
    EXPECT_THAT(ToEuler(Lerp(Euler(0, 0, 350), Euler(0, 0, 30), 0.5f)), IsNear({0, 0, 10}));
}

TEST(Maths, EveryEaseRunsFromZeroToOne) {
    for (const Ease ease :
         {Ease::Linear, Ease::Smooth, Ease::In, Ease::Out, Ease::Overshoot, Ease::Bounce, Ease::Hold}) {
        EXPECT_NEAR(Eased(ease, 0), 0, 1e-5) << static_cast<int>(ease);
        EXPECT_NEAR(Eased(ease, 1), 1, 1e-5) << static_cast<int>(ease);
    }
}

TEST(Random, IntegerRangesLeaveOutTheirSecondBound) {
    const auto drawn = [](int from, int to) {
        RandomSource source(1);
        std::set<int> seen;
        for (int i = 0; i < 100; ++i) seen.insert(source.Range(from, to));
        return seen;
    };
    EXPECT_THAT(drawn(-1, 2), ElementsAre(-1, 0, 1));
    EXPECT_THAT(drawn(4, 4), ElementsAre(4));
    EXPECT_THAT(drawn(5, 2), ElementsAre(3, 4, 5));
    // This range is wider than an int can count, so a width computed in int would overflow. A
    // hundred different values show that the draws still spread.
    EXPECT_EQ(drawn(INT32_MIN, INT32_MAX).size(), 100);
}

TEST(Random, PlayDependsOnTheSeedAndNotOnEffects) {
    const auto draw = [](int seed, int effects) {
        SeedRandom(seed);
        for (int i = 0; i < effects; ++i) EffectsRandom().Direction();
        return Random().Range(0, INT32_MAX);
    };
    EXPECT_EQ(draw(7, 0), draw(7, 3));
    EXPECT_NE(draw(7, 0), draw(8, 0));
}

}  // namespace
}  // namespace bv
