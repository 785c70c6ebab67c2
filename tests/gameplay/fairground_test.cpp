/*
 * Plays the three fairground finishes and checks that the place where the hero lands decides his
 * reward. Only builds a level that is nothing but the finish, Play brings the hero to a starting
 * point and makes the last move, and RewardAtTheEnd follows the show until the final screen and
 * reads the reward from the GameManager. Fixed tables of landings pin down the prizes of two
 * finishes, and the wheel is checked against the platform nearest the hero. The Fairground suite
 * puts all three through the same awkward arrivals, a failure and a bot's run.
 */
#include "content/finishes/fairground.h"

#include <array>
#include <set>

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "gameplay/cutting/collectibles.h"
#include "gameplay/finishes/wheel_finish.h"
#include "gameplay/flow/game_manager.h"
#include "playtest/bot.h"
#include "playtest/situation.h"
#include "support/test_level.h"

namespace bv {
namespace {

using Finish = void (*)(Block&);

/// The hero begins 34 before the finish line.
LevelSetUp Only(Finish finish) {
    // The stored 9 crystals make the zero expected in RewardAtTheEnd a real check that the level
    // starts its own count.
    return {.block = [](Block&) {}, .finish = finish, .preferences = {{"LevelDiamonds", 9}}};
}

bool InView(const Vec3& point) {
    return Rect{Vec2(0), Vec2(1)}.Contains(Camera::Main()->ToViewport(point));
}

/// Watches the show to its end, checks what holds for every finish, and gives the reward.
int RewardAtTheEnd(TestLevel& level) {
    bool seen = true;
    const auto over = [&] {
        // WaitUntil asks this again and again, so one moment out of view leaves seen false for
        // good, even if the hero comes back.
        seen = seen && InView(level.HeroPosition());
        return situation::Showing("FinalScreen");
    };
    EXPECT_TRUE(level.WaitUntil(over, 15));
    EXPECT_TRUE(seen);
    EXPECT_FALSE(level.Hero().Failed());
    EXPECT_EQ(level.Heard("LevelFinish"), 1);
    EXPECT_EQ(LevelDiamonds::Count(), 0);

    // A missing reward becomes 0, which fails the callers' comparisons instead of throwing here.
    const int reward = FindByType<GameManager>()->Reward().value_or(0);
    const auto signs = FindAllByName("PrizeSign");
    EXPECT_EQ(signs.size(), 1u);
    for (const Ref<Object>& sign : signs) {
        EXPECT_EQ(sign->GetInChildren<TextMesh>()->text, "+" + std::to_string(reward));
        EXPECT_TRUE(InView(sign->Position()));
    }
    return reward;
}

/// Walks up to `from`, and from there makes the last move.
int Play(TestLevel& level, int from, int length) {
    SCOPED_TRACE(testing::Message() << "a blade of " << length << " from " << from);
    if (from > 0) {
        EXPECT_EQ(level.Vault(from).kind, Outcome::Kind::Landed);
    }
    // Hold does not report a landing as Vault does; the waiting is left to RewardAtTheEnd.
    level.Hold(length);
    return RewardAtTheEnd(level);
}

struct Landing {
    int from, length, reward;
};

void ExpectRewards(Finish finish, std::initializer_list<Landing> landings) {
    for (const auto [from, length, reward] : landings) {
        // A fresh level for each landing, since a finish that has paid cannot be played again from
        // the start.
        TestLevel level(Only(finish));
        EXPECT_EQ(Play(level, from, length), reward) << from << " + " << length;
    }
}

TEST(WheelFinish, PaysForThePlatformThatTheHeroEndsOn) {
    std::set<int> rewards;
    for (const auto& [from, length] : {std::pair{0, 38}, {0, 52}, {0, 69}, {31, 8}, {31, 40}, {31, 69}}) {
        TestLevel level(Only(WheelOfRewardsFinish));
        const int reward = Play(level, from, length);
        const auto away = [&](const auto& platform) {
            return Distance(platform->Owner().Position(), level.HeroPosition());
        };
        // The empty braces keep the default ordering, and away is the projection, so this picks
        // the platform with the smallest distance to the hero.
        const auto platform = std::ranges::min(FindAllByType<WheelFinishPlatform>(), {}, away);
        EXPECT_EQ(reward, platform->reward) << from << " + " << length;
        EXPECT_LT(away(platform), 13) << from << " + " << length;
        rewards.insert(reward);
    }
    // Guards against a wheel that pays the same whatever the landing.
    EXPECT_GE(rewards.size(), 3u);
}

TEST(SledgehammerFinish, PaysMoreTheNearerTheBullseye) {
    // By total distance, 36 to 58 climbs from 50 to 160; beyond that it drops again, with 20 + 50
    // = 70 paying 90 and 31 + 69 = 100 paying 50.
    ExpectRewards(StrengthTesterFinish,
                  {{0, 36, 50}, {0, 40, 70}, {0, 46, 90}, {0, 52, 120}, {0, 58, 160}, {20, 50, 90}, {31, 69, 50}});
}

TEST(BoxingFinish, TheGloveNearestTheLandingPays) {
    ExpectRewards(BoxingFinish, {{0, 36, 70}, {0, 46, 70}, {0, 51, 110}, {0, 69, 160}, {20, 62, 50}, {31, 69, 50}});
}

TEST(BoxingFinish, AFeintNeverComesJustBeforeAPunch) {
    TestLevel level(Only(BoxingFinish));
    const Animator& glove = *FindOn<Animator>("Lane");
    // Starting at -100 lets a punch in the first ticks pass, as 0 - (-100) is well over 30.
    int feints = 0, lastFeint = -100;
    for (int tick = 0; tick < 2400; ++tick) {
        const std::string before = glove.State();
        level.Tick();
        if (glove.State() == before) continue;
        if (glove.State() == "Hit") {
            EXPECT_GE(tick - lastFeint, 30);
        } else {
            lastFeint = tick;
            ++feints;
        }
    }
    // Without this, a glove that never changed its state would pass.
    EXPECT_GT(feints, 0);
}

class Fairground : public testing::TestWithParam<Finish> {};

TEST_P(Fairground, TakesAHeroWhoArrivesSpinning) {
    for (const int length : {20, 45, 69}) {
        SCOPED_TRACE(length);
        TestLevel level(Only(GetParam()));
        level.Vault(30);
        level.Hold(length);
        // The short blade is asked for 12 ticks into the long one, before the hero has come to
        // rest.
        level.Tick(12);
        level.Hold(2);
        EXPECT_GE(RewardAtTheEnd(level), 50);
    }
}

TEST_P(Fairground, PaysAFailedHeroNothingUntilHeIsRevived) {
    TestLevel level(Only(GetParam()));
    level.Hold(55);
    level.Tick(5);
    // He fails 5 ticks into the move, and the five seconds after it must not secure a reward. The
    // hero is put back first, then the GameManager returns to play, and only then can the finish
    // be played from 0.
    level.Hero().Fail();
    level.Wait(5);
    ASSERT_FALSE(FindByType<GameManager>()->Secured());
    level.Hero().ReturnGame(false);
    FindByType<GameManager>()->GameState();
    level.Wait(1);
    EXPECT_GE(Play(level, 0, 55), 50);
}

TEST_P(Fairground, TheBotPlaysItAtTheEndOfALevel) {
    TestLevel level({.finish = GetParam()});
    Bot(level).Finish();
    EXPECT_GE(level.levels.at(0).reward, 50);
}

std::string NameOf(const testing::TestParamInfo<Finish>& info) {
    // The names follow the order of the values below; a further finish without a name here makes
    // at() throw.
    return std::array{"Wheel", "Sledgehammer", "Boxing"}.at(info.index);
}

INSTANTIATE_TEST_SUITE_P(Finishes, Fairground,
                         testing::Values(WheelOfRewardsFinish, StrengthTesterFinish, BoxingFinish), NameOf);

}  // namespace
}  // namespace bv
