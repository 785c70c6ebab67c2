/*
 * Checks how a blade grows, falls, spins, sticks and breaks, and how the hero lands, fails and is
 * revived, by playing short levels built for the purpose. Holding for a number of ticks grows a
 * blade of about that length, letting go makes it fall, and Settle or Vault tells where the hero
 * ended up. Since a level runs only when told to, tests can stop in the middle of a fall and look
 * at the blade. The last test plays many random moves and measures how long they take to settle.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "gameplay/player/blade_builder.h"
#include "gameplay/player/hero_parts.h"
#include "playtest/situation.h"
#include "progression/missions/missions_container.h"
#include "support/test_level.h"

namespace bv {
namespace {

using Kind = Outcome::Kind;

void Flat(Block& block) {
    block.Ground(600);
}

// The four vaults run on in one level, 142 units in all, well within the 600 of ground. Each is
// measured from where the last one ended.
TEST(Blade, CarriesTheHeroOneLengthAheadOnLevelGround) {
    TestLevel level({Flat});
    for (const int length : {8, 20, 45, 69}) {
        const float from = level.HeroPosition().x;
        const Outcome outcome = level.Vault(length);
        EXPECT_EQ(outcome.kind, Kind::Landed) << length;
        EXPECT_NEAR(outcome.hero.x - from, length, 1.5) << length;
        EXPECT_NEAR(outcome.hero.y, 2, 0.1) << length;
    }
}

TEST(Blade, GrowsAtTheConfiguredRateUpToItsLimitAndNotIntoACeiling) {
    struct Case {
        void (*block)(Block&);
        float rate;
        int ticks;
        float length;
    };
    // A ledge overhead stops the growth long before the limit.
    const auto roofed = [](Block& block) { block.Ground(100).Ledge(-10, 20, 34); };
    // At a rate of 1, 20 ticks give 20, and at 0.5 they give 10. After 200 ticks the length stands
    // at the limit of 69, or at 25 under the ledge.
    for (const auto [block, rate, ticks, length] :
         {Case{Flat, 1, 20, 20}, {Flat, 0.5f, 20, 10}, {Flat, 1, 200, 69}, {roofed, 1, 200, 25}}) {
        TestLevel level({.block = block, .remote = {{"blade_growth_rate", rate}}});
        // The finger stays down, so the blade is measured while it stands and not after its fall.
        level.Down(Vec2(0.5f));
        level.Tick(ticks);
        // The tolerance is just over the growth of one tick.
        EXPECT_NEAR(level.Hero().BladeLength(), length, 1.01) << rate << " for " << ticks;
    }
}

TEST(Blade, WithNoRoomToGrowItStillLetsTheHeroGo) {
    TestLevel level({[](Block& block) { block.Ground(100).Ledge(14, 40, 9.5f); }});
    // Puts the hero under the low ledge, which spans from 14 to 40.
    level.Hero().Owner().SetPosition({25, 2, 0});
    level.Wait(0.2f);
    EXPECT_EQ(level.Vault(20).kind, Kind::Landed);
}

TEST(Blade, SpinsOnlyForATapSoonAfterTheRelease) {
    for (const auto& [delay, spins] : {std::pair{0.15f, true}, {0.4f, false}}) {
        TestLevel level({Flat});
        level.Hold(60);
        level.Wait(delay);
        level.Hold(1);
        EXPECT_EQ(level.Blade().CanDriveIn, spins) << delay;
        // A blade that spins has lost its joint; one tapped too late keeps it and falls as usual.
        EXPECT_EQ(!level.Blade().Owner().Get<Joint>(), spins) << delay;
        EXPECT_EQ(Settle(level).kind, Kind::Landed) << delay;
    }
}

TEST(Blade, IsBrakedWhileItCuts) {
    // Plays a block of its own on each call and counts the ticks from the release until the hero
    // is nearly down. The count is read while its level still exists.
    const auto ticksToFall = [](void (*block)(Block&)) {
        TestLevel level({block});
        level.Hold(50);
        const std::int64_t released = Time().tick;
        level.WaitUntil([&] { return level.HeroPosition().y < 4; }, 10);
        return Time().tick - released;
    };
    const auto wall = [](Block& block) { block.Ground(200).Cubes(shapes::Tower(6, 18), {.x = 16}); };
    // The same blade must take clearly longer through the cubes than through open air, by more
    // than 8 ticks.
    EXPECT_GT(ticksToFall(wall), ticksToFall(Flat) + 8);
}

TEST(Blade, SomeSpinDrivesItsFootIntoTheGround) {
    TestLevel level({Flat});
    // Which length drives the foot in depends on the physics, so lengths from 20 to 68 are tried
    // until one does.
    for (int length = 20; length < 70 && level.Heard("DriveIn") == 0; length += 2) {
        level.Hold(length);
        level.Tick(8);
        level.Hold(1);
        // Ends with either outcome: the foot is in, or the hero stands ready for the next length.
        level.WaitUntil([&] { return level.Heard("DriveIn") > 0 || situation::HeroReady(); }, 8);
    }
    ASSERT_EQ(level.Heard("DriveIn"), 1);
    // Once driven in, the blade is held in place and no longer moved by forces.
    EXPECT_TRUE(level.Blade().Body().Kinematic());
    EXPECT_EQ(Settle(level).kind, Kind::Landed);
}

TEST(Blade, AStabCountsForTheDaysMissionOnlyWithTheHeroLeftInTheAir) {
    // Both lengths drive the foot in, which is asserted below, so only the state of the hero can
    // make the difference.
    for (const auto& [length, stabs] : {std::pair{27, 0}, {51, 1}}) {
        TestLevel level({Flat});
        Mission& mission = MissionsContainerMono::MissionsForDayContainerInstance->Today().missionsList.at(0);
        // Turns the first mission of the day into one that counts stabs, whichever it was before.
        mission.currencyId = static_cast<int>(DailyMissionsEvent::StuckKnife);
        level.Hold(length);
        level.Tick(10);
        level.Hold(2);
        ASSERT_TRUE(level.WaitUntil([&] { return level.Heard("DriveIn") > 0; }, 5)) << length;
        EXPECT_EQ(mission.currentValue, stabs) << length;
    }
}

TEST(Blade, BreaksJustPastADangerAndLeavesASaneBlade) {
    // The wide one touches the blade at several points in one step.
    const auto post = [](Block& block) { block.Ground(200).SpikedPost(20, 10); };
    const auto wide = [](Block& block) { AddSpikedBox(block.Ground(200).Root(), {24, 1, 0}, {14, 1, 8}); };
    // The plus turns each lambda into a plain function pointer; otherwise the two would have
    // different types and could not share a list.
    for (const auto block : {+post, +wide}) {
        TestLevel level({block});
        level.Hold(55);
        ASSERT_TRUE(level.WaitUntil([&] { return level.Heard("BladeBreak") > 0; }, 3));
        // The blade was 55 long and the danger stands about 20 from the start, so what is left
        // must end shortly after it.
        EXPECT_THAT(level.Hero().BladeLength(), testing::AllOf(testing::Gt(15), testing::Lt(38)));
        // The hero has to sit exactly at the new tip, or he would hang in the air or sink into the
        // blade.
        EXPECT_NEAR(Distance(level.HeroPosition(), level.Blade().Owner().Position()), level.Hero().BladeLength(),
                    0.1);
        EXPECT_TRUE(FindByTag("GarbageBlade"));
        EXPECT_EQ(Settle(level).kind, Kind::Landed);
        level.Wait(2);
        // The piece broken off exists for a while under its own tag and must be gone two seconds
        // later.
        EXPECT_FALSE(FindByTag("GarbageBlade"));
    }
}

TEST(Blade, BreaksOnADangerAlsoWhileADeckCarriesIt) {
    // A ferry's deck takes the blade that touches it for its own child, wherever the ferry stands.
    for (const float deckX : {-500.f, 500.f}) {
        TestLevel level({[](Block& block) { block.Ground(200).SpikedPost(20, 10); }});
        Object& deck = level.Blade().Owner().InScene().AddRoot("Deck", {deckX, 0, 0});
        level.Hold(55);
        level.Blade().Owner().SetParent(deck);
        ASSERT_TRUE(level.WaitUntil([&] { return level.Heard("BladeBreak") > 0; }, 3)) << deckX;
        EXPECT_THAT(level.Hero().BladeLength(), testing::AllOf(testing::Gt(15), testing::Lt(38))) << deckX;
    }
}

TEST(Blade, ItsPiecesReachTheHeroAtEveryLength) {
    // Checks that the visible pieces keep up with the length the game works with, at some sixty
    // lengths one tick apart.
    TestLevel level({.block = Flat, .preferences = {{"BladeSet", 999}}});
    level.Down(Vec2(0.5f));
    level.Tick(7);
    for (int tick = 0; tick < 60; ++tick, level.Tick()) {
        const float top = ModelBounds(level.Blade()._bladeBuilder->Owner()).Max().y;
        // The top piece may end up to 4.4 below the tip or 1.5 above it, which leaves room for
        // pieces of a fixed size.
        EXPECT_THAT(top - level.Hero().BladeLength(), testing::AllOf(testing::Gt(-4.4), testing::Lt(1.5))) << tick;
    }
}

// The vaults end near 12 and 32. The third would end near 82, inside the gap from 40 to 100, so
// the hero falls.
TEST(Hero, FailsOnceInAGapAndIsRevivedWhereHisBladeBegan) {
    TestLevel level({[](Block& block) { block.Ground(40).Gap(60).Ground(100); }});
    level.Vault(12);
    const Vec2 second = level.Vault(20).hero;
    ASSERT_EQ(level.Vault(50).kind, Kind::Failed);
    level.Wait(2);
    // Two seconds after the fall the loss must still have been reported only once.
    EXPECT_EQ(level.Heard("Lose"), 1);

    level.Hero().ReturnGame(false);
    level.Wait(1);
    EXPECT_NEAR(level.HeroPosition().x, second.x, 0.1);
    EXPECT_TRUE(level.Hero().CanStartBlade());
    // With true, the first call leaves him where his last blade began and the second takes him one
    // blade further back.
    for (const float x : {second.x, 12.f}) {
        level.Hero().ReturnGame(true);
        EXPECT_NEAR(level.HeroPosition().x, x, 2);
    }
}

/// Set BLADEVAULT_MOVES for a longer run.
TEST(Hero, RandomMovesAlwaysEndWellDefinedAndNearlyAlwaysSoon) {
    const char* moves = std::getenv("BLADEVAULT_MOVES");
    // The total is shared among the six levels, so 600 means 100 moves in each.
    const int movesInALevel = moves ? ParseNumber<int>(moves).value() / 6 : 60;
    std::vector<int> durations;
    for (int number = 1; number <= 6; ++number) {
        // Seeded with the number of the level, so a failure can be repeated. It lives outside the
        // loop below, so a level played again gets other moves.
        RandomSource random(number);
        for (int moves = 0; moves < movesInALevel;) {
            TestLevel level({.finish = Flat, .preferences = {{"Level", number}}});
            // Goes on until the hero fails or nears the end of the ground; the quota is looked at
            // only between levels, so the last one may run past it.
            for (Kind kind = Kind::Landed; kind == Kind::Landed && level.HeroPosition().x < 480; ++moves) {
                // Holds may go past the limit of 69 on purpose. A spin comes in about one move of
                // four, and 0 stands for none.
                const int hold = random.Range(1, 75), spinAfter = random.Chance(0.25f) ? random.Range(1, 18) : 0;
                SCOPED_TRACE(fmt::format("level {}, from {}, hold {}, spin {}", number, level.HeroPosition().x,
                                         hold, spinAfter));
                level.Hold(hold);
                level.Tick(spinAfter);
                if (spinAfter > 0) level.Hold(1);
                const Outcome outcome = Settle(level);
                kind = outcome.kind;
                durations.push_back(outcome.ticks + spinAfter);
                ASSERT_NE(kind, Kind::Unsettled) << "at " << outcome.hero.x << ", " << outcome.hero.y;
                // If either coordinate is infinite or not a number, the sum is not finite either,
                // so one check covers both.
                ASSERT_TRUE(std::isfinite(outcome.hero.x + outcome.hero.y));
                if (kind == Kind::Landed) {
                    EXPECT_GT(outcome.hero.y - level.Hero().FloorY(), 0.9);
                }
            }
        }
    }
    std::ranges::sort(durations);
    // With 360 moves this is entry 356 of the sorted list, so the three slowest may take longer
    // than the limit.
    const int slow = durations[durations.size() * 99 / 100];
    RecordProperty("ticks", fmt::format("{} moves: median {}, 99th {}, longest {}", durations.size(),
                                        durations[durations.size() / 2], slow, durations.back()));
    EXPECT_LE(slow, 3 * kTicksPerSecond);
}

}  // namespace
}  // namespace bv
