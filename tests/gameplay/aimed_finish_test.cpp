/*
 * Plays the finishes at the end of a level and checks that each ends once, keeps the hero in view
 * and pays a reward that fits the throw. FinishLevel drives one attempt: Arrive brings the hero
 * over the line, AwaitAim waits until the finish asks for a tap, TapAt taps at a chosen quality of
 * aim, and End follows the level to its final screen and returns the reward. They have to be
 * called in this order, though the drum skips the two steps for aiming. Each attempt gets a level
 * of its own, so rewards can be compared between aims, arrivals and finishes.
 */
#include <set>

#include <gmock/gmock.h>

#include "content/finishes/aimed_finishes.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/ui/label.h"
#include "gameplay/finishes/throwing_finish.h"
#include "gameplay/flow/game_manager.h"
#include "playtest/bot.h"
#include "playtest/situation.h"
#include "support/test_level.h"

namespace bv {
namespace {

/// How the hero gets over the finish line, which is 34 from where he starts.
struct Arrival {
    const char* name;
    int stepUp, length;  // a first blade toward the line, if any, and the one that crosses it
    // A spin is a short tap after the crossing blade is let go. A revived hero is sent back after
    // his first blade and makes it again.
    bool spins = false, revived = false;
};

constexpr Arrival kRiding{"riding", 0, 40};
// The drum test picks entries 2 to 4 by number, so changing the order here changes what it plays.
constexpr std::array kArrivals{kRiding, Arrival{"hopping", 28, 7}, Arrival{"overshooting", 28, 69},
                               Arrival{"spinning", 28, 40, true}, Arrival{"revived", 20, 30, false, true}};

class FinishLevel : public TestLevel {
public:
    // The block before the finish is left empty, so nothing but the finish itself can stop the
    // hero.
    explicit FinishLevel(void (*finish)(Block&)) : TestLevel({.block = [](Block&) {}, .finish = finish}) {}

    void Arrive(const Arrival& arrival) {
        if (arrival.stepUp > 0) Vault(arrival.stepUp);
        if (arrival.revived) {
            // Puts the hero back where his last blade began, which is why the same step is made
            // once more.
            Hero().ReturnGame(false);
            Tick(10);
            Vault(arrival.stepUp);
        }
        Hold(arrival.length);
        // Returns while the hero may still be in the air; waiting for him is left to the caller.
        if (!arrival.spins) return;
        Tick(10);
        Hold(2);
    }

    // Some finishes first want a blade as a run-up, and for these it waits until the hero may grow
    // one. A length of 0 means there is none, and then no time is spent waiting for it. It returns
    // nothing because the ASSERT macros need a void function.
    void AwaitAim(int runUpLength) {
        if (WaitUntil([] { return Hero()._finishGrowing && situation::HeroReady(); }, runUpLength ? 6 : 0))
            Hold(runUpLength);
        ASSERT_TRUE(WaitUntil(situation::FinishAsksForTap, 6));
    }

    /// Taps when the aim is that good.
    void TapAt(float aim) {
        // The aim swings, so the tap waits for the moment when it is within 0.025 of the wanted
        // value.
        EXPECT_TRUE(WaitUntil([&] { return std::abs(situation::Aim() - aim) < 0.025f; }, 9));
        // The taps of an impatient finger, after the first, change nothing.
        for (int tap = 0; tap < 3; ++tap, Tick(3)) Hold(2);
    }

    /// Sees the level to its end, and gives the reward.
    int End() {
        const GameManager& game = *FindByType<GameManager>();
        int unseen = 0;
        std::string shown;
        bool showing = false;
        // The condition is evaluated again and again while the level runs, so it doubles as the
        // place where things that come and go are noted.
        EXPECT_TRUE(WaitUntil(
            [&] {
                // Counts only until the reward is settled. The view is the square from 0 to 1 in
                // both directions.
                unseen +=
                    !game.Reward() && !Rect{{0, 0}, {1, 1}}.Contains(Camera::Main()->ToViewport(HeroPosition()));
                // Text and visibility are copied at each look, so the checks below use the last
                // state seen before the final screen.
                if (const Ref<Object> prize = FindByName("Prize")->FindChild("Banner/Amount")) {
                    shown = prize->Get<RichLabel>()->text;
                    showing = prize->ActiveInHierarchy();
                }
                return situation::Showing("FinalScreen");
            },
            6))
            << HeroPosition().x << ", " << HeroPosition().y;
        // A level without a reward gives 0, which fails the range check below instead of throwing
        // here.
        const int reward = game.Reward().value_or(0);
        EXPECT_LT(unseen, 12) << "ticks with the hero out of view";
        EXPECT_EQ(shown, std::to_string(reward));
        EXPECT_TRUE(showing) << "the reward was no longer shown when the level ended";
        EXPECT_THAT(reward, testing::AllOf(testing::Ge(50), testing::Le(160)));
        // Leaves time for a second finish to be heard, so that the count of 1 means something.
        Wait(1);
        EXPECT_EQ(Heard("LevelFinish"), 1);
        EXPECT_FALSE(Hero().Failed());
        return reward;
    }
};

struct Aimed {
    const char* name;
    void (*finish)(Block&);
    int runUpLength = 0;
};

class AimedFinish : public testing::TestWithParam<Aimed> {
protected:
    // Builds a fresh level, so that no aim or arrival is affected by the one before. The trace
    // adds both to the message of any check that fails inside.
    static int Play(const Arrival& arrival, float aim) {
        SCOPED_TRACE(testing::Message() << arrival.name << " at " << aim);
        FinishLevel level(GetParam().finish);
        level.Arrive(arrival);
        level.AwaitAim(GetParam().runUpLength);
        level.TapAt(aim);
        return level.End();
    }
};

TEST_P(AimedFinish, EndsOnceHoweverTheHeroArrives) {
    for (const Arrival& arrival : kArrivals) EXPECT_GT(Play(arrival, 1), Play(arrival, 0)) << arrival.name;
}

TEST_P(AimedFinish, TakesAHeroWhoDropsInWithoutABlade) {
    // The hero is lifted and dropped from above, so he comes to the finish without a blade that
    // brought him over the line.
    FinishLevel level(GetParam().finish);
    level.Hold(10);
    level.Wait(6);
    level.Hero().Owner().SetPosition({40, 20, 0});
    if (GetParam().finish == CatapultFinish) {
        level.Wait(2);
        // The finger goes down before the catapult has let him go, and the blade must already grow
        // under it. It is lifted again so that aiming starts from rest.
        level.Down(Vec2(0.5f));
        level.Tick(40);
        EXPECT_TRUE(level.Hero().IsGrowing()) << "he is not caught before he lets go";
        level.Up();
    }
    level.AwaitAim(GetParam().runUpLength);
    level.TapAt(1);
    EXPECT_EQ(level.End(), 160);
}

INSTANTIATE_TEST_SUITE_P(, AimedFinish,
                         testing::Values(Aimed{"RunUp", RunUpFinish, 35}, Aimed{"Catapult", CatapultFinish},
                                         Aimed{"Rocket", RocketLaunchFinish}, Aimed{"FerrisWheel", FerrisFinish}),
                         [](const auto& each) { return each.param.name; });

TEST(AimedFinishes, BetterAimPaysMore) {
    // The run-up is tried at both ends of its range. The Ferris wheel is missing because it pays
    // by gondola, as its own test shows.
    for (const Aimed& aimed : {Aimed{"shortest run-up", RunUpFinish, 1},
                               {"longest run-up", RunUpFinish, 69},
                               {"catapult", CatapultFinish},
                               {"rocket", RocketLaunchFinish}}) {
        std::vector<int> rewards;
        for (const float aim : {0.f, 0.8f, 1.f}) {
            SCOPED_TRACE(testing::Message() << aimed.name << " at " << aim);
            FinishLevel level(aimed.finish);
            level.Arrive(kRiding);
            level.AwaitAim(aimed.runUpLength);
            level.TapAt(aim);
            rewards.push_back(level.End());
        }
        // Looks for a neighbouring pair that does not rise. 50, 110, 160 passes, but 50, 160, 160
        // is caught, as equal rewards count as a failure too.
        EXPECT_EQ(std::ranges::adjacent_find(rewards, std::greater_equal()), rewards.end())
            << aimed.name << testing::PrintToString(rewards);
        EXPECT_EQ(rewards.back(), 160) << aimed.name;
    }
}

TEST(AimedFinishes, AThrowThatNeverLandsPaysTheNearestBlock) {
    FinishLevel level(CatapultFinish);
    level.Arrive(kRiding);
    level.AwaitAim(0);
    level.TapAt(0);
    level.Tick(10);
    // Freezes the blade ten ticks into the flight, so the landing that would settle the reward
    // does not come. The finish must then end by itself and pay the lowest reward.
    level.Blade()._forceStatic = true;
    level.Blade().ChangeRigidbodyKinematic(true);
    level.Wait(7);
    EXPECT_EQ(level.End(), 50);
}

TEST(AimedFinishes, TheFerrisWheelPaysTheGondolaInTheSight) {
    std::vector<int> rewards;
    // Twelve attempts, from 0 to 440 ticks after the same moment.
    for (int ticks = 0; ticks < 60 * 8; ticks += 40) {
        SCOPED_TRACE(ticks);
        FinishLevel level(FerrisFinish);
        level.Arrive(kRiding);
        level.AwaitAim(0);
        // Gives all attempts the same starting point on the wheel; without it the waits could not
        // be compared.
        level.WaitUntil([] { return situation::Aim() > 0.98f; }, 9);
        level.Tick(ticks);
        level.Hold(2);
        rewards.push_back(level.End());
    }
    // Exact values, so a change to the speed of the wheel or to the order of its gondolas will
    // show up here.
    EXPECT_THAT(rewards, testing::ElementsAre(160, 60, 60, 90, 130, 130, 80, 60, 60, 110, 70, 70));
}

TEST(AimedFinishes, TheDrumPaysWhatIsStruck) {
    std::set<int> rewards;
    int wait = 0;
    for (const Arrival& arrival : {Arrival{"falling short", 0, 38},
                                   {"far", 0, 60},
                                   {"near", 28, 20},
                                   {"on a seam", 28, 27},
                                   {"on top", 28, 32},
                                   {"beyond", 28, 48},
                                   kArrivals[2],
                                   kArrivals[3],
                                   kArrivals[4]}) {
        SCOPED_TRACE(arrival.name);
        FinishLevel level(DrumFinish);
        // The wait grows by 50 with each arrival, from 50 to 450 ticks, so the drum is met at
        // different moments as well as in different places.
        level.Tick(wait += 50);
        level.Arrive(arrival);
        rewards.insert(level.End());
    }
    // A set keeps equal rewards once. Four different ones are enough to show that the pay depends
    // on the hit.
    EXPECT_GE(rewards.size(), 4u);
}

TEST(AimedFinishes, TheBotAimsWell) {
    for (const auto finish : {RunUpFinish, CatapultFinish, RocketLaunchFinish, FerrisFinish, DrumFinish}) {
        FinishLevel level(finish);
        Bot(level).Finish();
        // The bot has to find the right moment by itself, and anything short of the full reward
        // counts as a miss.
        EXPECT_EQ(level.levels.back().reward, 160);
    }
}

}  // namespace
}  // namespace bv
