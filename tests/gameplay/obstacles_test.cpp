/*
 * Sets up one obstacle at a time on measured ground and checks what it does to the hero, to
 * enemies and to the day's mission. Ground and Gap lengths add up from 0, and Vault moves the hero
 * on by about the length given, so the numbers in each test tell where he comes down. Failures are
 * followed by ReturnGame, after which he must stand on firm ground and be able to start a blade.
 * The last test hands whole families of blocks to a careless Bot.
 */
#include "content/obstacles/obstacles.h"

#include <gtest/gtest.h>

#include "content/blocks/library.h"
#include "engine/scene/find.h"
#include "gameplay/cutting/collectibles.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/obstacles/enemies.h"
#include "gameplay/obstacles/obstacle_parts.h"
#include "playtest/bot.h"
#include "progression/missions/missions_container.h"
#include "support/test_engine.h"
#include "support/test_level.h"

namespace bv {
namespace {

using Describe = void (*)(Block&);

TEST(Obstacles, OneThatFailsTheHeroLeavesHimAFirmPlaceToBeRevivedAt) {
    // Each lambda has a type of its own; naming Describe turns them into function pointers that
    // can share one list.
    for (const Describe block : std::initializer_list<Describe>{
             [](Block& b) { AddPress(b.Ground(200), 30, 3); }, [](Block& b) { AddRam(b.Ground(200), 30, 0, 3); },
             [](Block& b) {
                 AddCrumblingPlatform(b.Ground(12).Gap(50).Ground(99), {16, 0}, 30, 5);
             }}) {
        TestLevel level({block});
        ASSERT_EQ(level.Vault(27).kind, Outcome::Kind::Landed);
        level.Vault(2);  // a blade begun in the dangerous place
        ASSERT_TRUE(level.WaitUntil([&] { return level.Hero().Failed(); }, 8));
        level.Hero().ReturnGame(false);
        level.Wait(4);
        // He failed near 27, so a place below 20 is ground before the obstacle, and the four
        // seconds show that he stays there unharmed.
        EXPECT_LT(level.HeroPosition().x, 20);
        EXPECT_TRUE(level.Hero().CanStartBlade());
    }
}

TEST(Obstacles, ARideTakesTheHeroOverAndGivesHimBack) {
    for (const Describe block :
         std::initializer_list<Describe>{[](Block& b) { AddRotor(b.Ground(42).Gap(80).Ground(200), 30, 140, 20); },
                                         [](Block& b) { AddPortals(b.Ground(42).Gap(80).Ground(200), 30, 140); }}) {
        TestLevel level({block});
        // The gap runs from 42 to 122, too far for a blade of 25; the ride picks him up near 30
        // and sets him down at 140.
        EXPECT_NEAR(level.Vault(25).hero.x, 140, 2);
        EXPECT_NEAR(level.Hero().Owner().WorldScale().x, 1, 0.01);
        // 140 + 30: after the ride a blade carries him as far as before.
        EXPECT_NEAR(level.Vault(30).hero.x, 170, 4);
    }
}

TEST(Obstacles, TheFerryCarriesTheHeroAndLetsHisBladeGo) {
    TestLevel level({[](Block& b) { AddFerry(b.Ground(16).Gap(90).Ground(200), 16, 106, 2); }});
    level.Vault(30);
    ASSERT_TRUE(level.WaitUntil([&] { return level.HeroPosition().x > 90; }, 8));
    EXPECT_EQ(level.Vault(35).kind, Outcome::Kind::Landed);
    // Neither may remain a child of the ferry, or it would drag them along on its way back.
    EXPECT_FALSE(level.Blade().Owner().Parent());
    EXPECT_FALSE(level.Hero().Owner().Parent());
}

TEST(Obstacles, AFallFromTheFerryIsRevivedOnTheNearBankAndOneAfterItOnTheFar) {
    TestLevel level({[](Block& b) { AddFerry(b.Ground(16).Gap(90).Ground(44).Gap(80).Ground(99), 16, 106, 2); }});
    const Ref<Object> ferry = FindByName("Ferry");
    const auto fallAndRevive = [&](int length) {
        level.Vault(length);
        EXPECT_TRUE(level.WaitUntil([&] { return level.Hero().Failed(); }, 5));
        level.Hero().ReturnGame(false);
        FindByType<GameManager>()->GameState();
        level.Wait(3);  // in which the ferry would take him along, if it still held him
        EXPECT_TRUE(level.Hero().CanStartBlade());
        return level.HeroPosition().x;
    };
    level.Vault(30);
    // From about 30 on the ferry a blade of 50 ends over the gap, which reaches from 16 to 106. He
    // comes back at 8, the middle of the near bank.
    EXPECT_NEAR(fallAndRevive(50), 8, 0.5);

    // The ferry has to be seen far out first; otherwise the check for its return could pass before
    // it had left. The hero at 8 then needs a blade of 22 to reach 30.
    ASSERT_TRUE(level.WaitUntil([&] { return ferry->Position().x > 90; }, 8));
    ASSERT_TRUE(level.WaitUntil([&] { return ferry->Position().x < 30; }, 8));
    level.Vault(22);
    ASSERT_TRUE(level.WaitUntil([&] { return level.HeroPosition().x > 90; }, 8));
    const float ashore = level.Vault(35).hero.x;
    ASSERT_GT(ashore, 106);
    // The far bank ends at 106 + 44 = 150, so 60 more from where he came ashore ends in the second
    // gap. The revival place is now his last landing on land.
    EXPECT_NEAR(fallAndRevive(60), ashore, 0.5);
}

TEST(Obstacles, AMachineFillsTheGapOnce) {
    {
        // The first blade passes the machine at 18 and ends at 45. The second ends at 45 + 28 =
        // 73, the middle of the gap, where he can land only if it has been filled.
        TestLevel level({[](Block& b) { AddElevator(b.Ground(58).Gap(30).Ground(200), 18, {73, 0}); }});
        level.Vault(45);
        level.Wait(1);
        EXPECT_EQ(level.Vault(28).kind, Outcome::Kind::Landed);
        EXPECT_EQ(level.Heard("Elevator"), 1);
    }
    TestLevel level({[](Block& b) { AddDrawbridge(b.Ground(24).Gap(24).Ground(200), 24, 48); }});
    // The gap lies between 24 and 48, so at 38 he comes down on the bridge itself, lowered by this
    // same move.
    const Outcome outcome = level.Vault(38);
    EXPECT_EQ(outcome.kind, Outcome::Kind::Landed);
    EXPECT_NEAR(outcome.hero.x, 38, 3);
}

TEST(Obstacles, ACutFuseSetsOffItsShowWhichSparesNoEnemy) {
    struct Case {
        Describe block;
        const char* sound;
        int times;
    };
    for (const auto& [block, sound, times] :
         {Case{[](Block& b) { AddAnvil(b.Ground(200), 18); }, "FallAnvil", 1},
          {[](Block& b) { AddCauldron(b.Ground(200), 18); }, "CauldronDown", 1},
          {[](Block& b) { AddFireworks(b.Ground(200), 18); }, "Fireworks", 3},
          {[](Block& b) { AddGasBottle(b.Ground(200), 18); }, "CannonShot", 1},
          {[](Block& b) { AddCannon(b.Ground(200), 18); }, "CannonShot", 1},
          {[](Block& b) { AddCage(b.Ground(200), 18); }, "HostageRelease", 1}}) {
        TestLevel level({block});
        level.Wait(2);
        // Silence before the blade shows that the cut sets off the show and not the mere passing
        // of time.
        EXPECT_EQ(level.Heard(sound), 0) << sound;
        level.Vault(40);
        level.Wait(5);
        EXPECT_EQ(level.Heard(sound), times) << sound;
        // Blocks without enemies pass this loop untouched.
        for (const Ref<EnemyKill>& enemy : FindAllByType<EnemyKill>()) EXPECT_TRUE(enemy->Killed()) << sound;
        EXPECT_FALSE(FindByType<SharKiller>());
    }
}

TEST(Obstacles, EachOpenedCageCountsOnceForTheDaysMission) {
    TestLevel level({[](Block& b) {
        AddCage(b.Ground(300), 18);
        AddCage(b, 60);
    }});
    Mission& mission = MissionsContainerMono::MissionsForDayContainerInstance->Today().missionsList.at(0);
    // Makes the first of today's missions count hostages, whatever it was set to before.
    mission.currencyId = static_cast<int>(DailyMissionsEvent::HostagesSaved);
    // The blades end near 40, 80 and 120. The first two each pass a cage, at 18 and 60; the third
    // finds none, so the count stays at 2.
    for (const int saved : {1, 2, 2}) {
        level.Vault(40);
        level.Wait(2);
        EXPECT_EQ(mission.currentValue, saved);
    }
}

TEST(Obstacles, ALimbThatIsSwitchedOffAndOnKeepsItsPose) {
    for (const int switches : {1, 2}) {
        TestEngine engine;
        Object& limb = engine.AddRoot("Limb").SetLocalPosition({1, 0, 0});
        limb.Add<HingeJointFix>();
        engine.Tick();
        limb.SetLocalPosition({0, 5, 0}).SetLocalRotation(Euler(0, 0, 40));
        // The second switch comes while the limb stands in its rest pose, with no tick between.
        // That pose must not replace the one to be given back, (0, 5, 0) turned by 40.
        for (int i = 0; i < switches; ++i) limb.SetActive(false).SetActive(true);
        EXPECT_TRUE(Near(limb.LocalPosition(), Vec3(1, 0, 0))) << "where its joint takes its rest pose";
        engine.Tick();
        EXPECT_TRUE(Near(limb.LocalPosition(), Vec3(0, 5, 0))) << switches;
        EXPECT_TRUE(Near(limb.LocalRotation(), Euler(0, 0, 40))) << switches;
    }
}

TEST(Obstacles, TheCrystalRushsPiecesAnswerTheBlade) {
    TestLevel level({[](Block& b) {
        AddBigCrystal(b.Ground(300), {20, 16});
        AddDie(b, 70, 4);
        AddShrine(b, 120);
    }});
    const Ref<Object> die = FindByName("Die");
    level.Vault(45);
    level.Wait(3);
    EXPECT_EQ(LevelDiamonds::Count(), 32);
    // The first blade ends at about 45, short of the die at 70, so it must still be up. The next
    // passes it and brings it down, and the third passes the shrine at 120 and turns its stone
    // gold.
    EXPECT_GT(die->Position().y, 12);
    level.Vault(50);
    level.Wait(2);
    EXPECT_LT(die->Position().y, 10);
    level.Vault(50);
    EXPECT_EQ(FindOn<MeshRenderer>("Stone")->material->color, palette::kGold);
}

TEST(Obstacles, ASloppyPlayerGetsThroughEveryBlock) {
    for (const auto& family : {HazardBlocks(), MechanismBlocks(), RushBlocks(), HostageBlocks()}) {
        for (const BlockRecipe& recipe : family) {
            TestLevel level({recipe.describe});
            // The Bot reports a block it cannot get through by throwing, and the recipe's id tells
            // which one it was.
            EXPECT_NO_THROW(Bot(level, Play::Sloppy).Finish()) << recipe.id;
        }
    }
}

}  // namespace
}  // namespace bv
