/*
 * Plays the three plunge finishes in a running level and compares the reward that is paid with the
 * leap that earned it. AtTheLine builds a level with an empty block and vaults to the line; Leap
 * then starts the last jump, and End must follow it, since it polls until the game has a reward.
 * Sweep does this for a table of leap lengths, while the raft tests and the last one steer the
 * level themselves.
 */
#include <gmock/gmock.h>

#include "content/finishes/plunges.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/ui/label.h"
#include "gameplay/finishes/moving_platform.h"
#include "gameplay/flow/game_manager.h"
#include "playtest/bot.h"
#include "playtest/situation.h"
#include "support/test_level.h"

namespace bv {
namespace {

/// The hero stands 6 before the finish line.
class AtTheLine : public TestLevel {
public:
    explicit AtTheLine(void (*finish)(Block&)) : TestLevel({.block = [](Block&) {}, .finish = finish}) {
        Vault(28);
    }

    // Returns with the hero still in the air. A spin is a second hold of 2, begun 10 ticks after
    // the leap.
    void Leap(int length, bool spins = false) {
        Hold(length);
        if (!spins) return;
        Tick(10);
        Hold(2);
    }

    /// Sees the level to its end with no more input, and gives the reward.
    int End() {
        const GameManager& game = *FindByType<GameManager>();
        int unseen = 0;
        std::string shown;
        bool showing = false;
        // Runs at every poll, so it also samples the view and the prize label. The label is looked
        // up afresh because it may not exist yet, and the last text seen is kept for the checks
        // below.
        const auto ended = [&] {
            unseen += !Rect{{0, 0}, {1, 1}}.Contains(Camera::Main()->ToViewport(HeroPosition()));
            if (const Ref<Object> prize = FindByName("Prize")->FindChild("Banner/Amount")) {
                shown = prize->Get<RichLabel>()->text;
                showing = prize->ActiveInHierarchy();
            }
            return game.Reward().has_value();
        };
        EXPECT_TRUE(WaitUntil(ended, 12)) << HeroPosition().x << ", " << HeroPosition().y;
        EXPECT_LT(unseen, 12) << "ticks with the hero out of view";
        EXPECT_EQ(shown, std::to_string(game.Reward().value_or(0)));
        EXPECT_TRUE(showing || game.Reward() == 0) << "the reward was no longer shown when it was paid";
        Wait(1);
        EXPECT_TRUE(situation::Showing("FinalScreen"));
        EXPECT_EQ(Heard("LevelFinish"), 1);
        EXPECT_FALSE(Hero().Failed());
        return game.Reward().value_or(0);
    }
};

struct Leap {
    int length, reward;
};

void Sweep(void (*finish)(Block&), std::initializer_list<Leap> leaps) {
    for (const auto [length, reward] : leaps) {
        SCOPED_TRACE(length);
        // A new level for each leap, so that no reward or landing carries over to the next length.
        AtTheLine level(finish);
        level.Leap(length);
        EXPECT_EQ(level.End(), reward);
    }
}

TEST(WellFinish, PaysMoreTheNearerItsMiddle) {
    Sweep(WellFinish, {{9, 50}, {22, 50}, {29, 65}, {32, 80}, {38, 125}, {44, 160}, {53, 100}, {69, 50}});
}

TEST(BallFinish, FliesToTheCupOfThePad) {
    Sweep(BallFinish, {{9, 50}, {25, 80}, {38, 110}, {50, 160}, {62, 80}, {69, 50}});
}

TEST(RaftFinish, EndsInTheWaterWhereverTheRaftsAre) {
    for (int length = 9; length <= 69; length += 6) {
        SCOPED_TRACE(length);
        AtTheLine level(RaftFinish);
        // Shifts the moment of the leap against the swing of the rafts: length 9 waits 63 ticks,
        // 15 waits 105 and 21 waits 147 % 130 = 17.
        level.Tick(length * 7 % 130);
        level.Leap(length);
        EXPECT_THAT(level.End(), testing::AnyOf(200, 220, 240, 280));
    }
}

TEST(RaftFinish, PaysTheBestRaftLandedOn) {
    AtTheLine level(RaftFinish);
    const auto rafts = FindAllByType<MovingPlatformParts>();
    for (const auto& raft : rafts) {
        // The distance to the raft, cut to a whole number, serves as the length of the vault that
        // should land on it.
        const int length = static_cast<int>(raft->Owner().Position().x - level.HeroPosition().x);
        // From near the end of its swing it passes the middle as he comes down.
        ASSERT_TRUE(level.WaitUntil([&] { return std::abs(raft->Owner().Position().z) > 12; }, 3));
        ASSERT_EQ(level.Vault(length).kind, Outcome::Kind::Landed) << raft->_reward;
    }
    // Lowering one platform's reward after the landings must not lower the pay: the best one, 280,
    // still counts.
    FindByType<MovingPlatform>()->SetReward(220);
    EXPECT_EQ(level.End(), 280);
}

TEST(PlungeFinishes, TakeASpinningOrRevivedHeroAndTheBot) {
    for (const auto finish : {WellFinish, BallFinish, RaftFinish}) {
        for (const int length : {30, 69}) {
            AtTheLine level(finish);
            level.Hero().ReturnGame(false);
            level.Tick(10);
            level.Vault(28);
            level.Leap(length, true);
            EXPECT_GE(level.End(), 50) << length;
        }
        AtTheLine level(finish);
        Bot(level).Finish();
        EXPECT_GE(level.levels.back().reward, 50);
    }
}

}  // namespace
}  // namespace bv
