/*
 * Checks the level table, the choice of levels and finishes, and how a level behaves from its
 * ground to its score row. The table tests read levels.tsv or single rows and turn them into
 * compositions, where a bad row shows itself only once its prefab is instantiated. The choice
 * tests ask the preloader and the MapBuilder directly, with the stored preferences as their input.
 * The rest play a built level, by hand or through the Bot, and watch the GameManager, the screens
 * and the camera.
 */
#include <set>

#include <gmock/gmock.h>

#include "content/blocks/library.h"
#include "content/finishes/score_blocks.h"
#include "engine/core/assets.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "gameplay/cutting/collectibles.h"
#include "gameplay/finishes/simple_finish.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/level/level_loader.h"
#include "gameplay/level/map_builder.h"
#include "gameplay/player/cam_move.h"
#include "playtest/bot.h"
#include "support/test_game.h"
#include "support/test_level.h"

namespace bv {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(LevelTable, EveryRowNamesBlocksThatExist) {
    TestEngine engine;
    // Rows refer to blocks by name, so the blocks are installed before a row is instantiated.
    InstallBlocks();
    const std::vector<Prefab> assets = LevelAssets(Assets::Text("levels.tsv"));
    EXPECT_EQ(assets.size(), 56u);
    for (const Prefab& asset : assets) EXPECT_NO_THROW(Instantiate(asset)) << asset.name;
}

TEST(LevelTable, UsesEveryBlockAndHasKeysAndHostagesOftenEnoughForTheMissions) {
    TestEngine engine;
    InstallBlocks();
    std::set<std::string> unused;
    for (const Prefab& block : Use<Resources>().All<Prefab>(LevelComposition::kBlockFolder))
        unused.insert(block.name);
    int sinceKey = 0, sinceHostage = 0;
    for (const Prefab& asset : LevelAssets(Assets::Text("levels.tsv"))) {
        const CompositionRef level = ToLevelComposition(Instantiate(asset));
        // A level with a key sets the run back to 0, so two levels without one may follow each
        // other and a third fails.
        sinceKey = std::ranges::count(level->ExistKey(), true) > 0 ? 0 : sinceKey + 1;
        // Raised before the blocks are searched, so that a hostage block in this level brings it
        // back to 0. Five levels in a row may go without one.
        ++sinceHostage;
        for (const Prefab& block : level->Blocks()) {
            unused.erase(block.name);
            if (block.name.starts_with("Block-Hostage")) sinceHostage = 0;
        }
        EXPECT_LE(sinceKey, 2) << asset.name;
        EXPECT_LE(sinceHostage, 5) << asset.name;
    }
    EXPECT_THAT(unused, testing::IsEmpty());
}

TEST(LevelTable, ABadRowIsReportedWithItsLine) {
    TestEngine engine;
    InstallBlocks();
    for (const auto& [row, fault] : {std::pair{"1\t0\tTowers\tNowhere*", "line 2: there is no block \"Nowhere\""},
                                     {"1\t0", "line 2: expected"},
                                     {"2\t0\tTowers", "line 2: expected"},
                                     {"1\tsnow\tTowers", "line 2: expected"}}) {
        const Prefab asset = LevelAssets(std::string("# levels\n") + row).at(0);
        EXPECT_THAT([&] { Instantiate(asset); }, ThrowsMessage<std::runtime_error>(HasSubstr(fault)));
    }
    // Names match whatever their case, and the asterisk is no part of the name but sets the key
    // flag of its block, here the second.
    const LevelComposition level = ReadLevel("1\t3\ttowers\tOrchard*", 1);
    EXPECT_EQ(level.Blocks().at(0).name, "Block-Basic-Towers");
    EXPECT_THAT(level.ExistKey(), testing::ElementsAre(false, true));
}

TEST(LevelLoader, LoadsLaterOnceAndThenAnswersAtOnce) {
    TestLevel level;
    LevelLoader& loader = *LevelLoaderFactory::Find();
    std::vector<std::size_t> arrivals;
    const auto note = [&](const std::vector<CompositionRef>& all) { arrivals.push_back(all.size()); };
    loader.PreLoad(std::vector{0, 30, 31}, note);
    loader.PreLoad(std::vector<int>{}, note);
    // The empty request is answered within the call, while the three levels asked for before it
    // wait for the next tick. Level 31 is loaded by then, so asking again adds its 1 without
    // another tick.
    EXPECT_THAT(arrivals, testing::ElementsAre(0));
    level.Tick();
    loader.PreLoad(std::vector{31}, note);
    EXPECT_THAT(arrivals, testing::ElementsAre(0, 3, 1));
    // The 56 levels have indices 0 to 55.
    EXPECT_THROW(loader.Get(56), std::out_of_range);
}

TEST(LevelChoice, PastTheLastLevelOnlyEverySeventhIsACrystalRush) {
    TestLevel level({.preferences = {{"Level", 62}}});
    NextLevelPreload& draw = *NextLevelPreloadFactory::Find();
    std::set<int> ordinary, rushes;
    for (int i = 0; i < 1000; ++i) {
        // Odd rounds ask for a crystal rush and even ones for an ordinary level, 500 of each.
        draw.GenerateNextLevelIndex(i % 2, false);
        (i % 2 ? rushes : ordinary).insert(draw.NextLevel());
    }
    EXPECT_THAT(rushes, testing::ElementsAre(6, 13, 20, 27));
    // Of 56 indices, the 8 that leave 6 when divided by 7 are no ordinary levels, which leaves 48.
    // Of those 8, the rushes drawn stop at 27.
    EXPECT_EQ(ordinary.size(), 48u);
    EXPECT_THAT(ordinary, testing::Each(testing::Truly([](int index) { return index % 7 != 6 && index < 56; })));
}

TEST(LevelChoice, TheFinishGoesByTheLevelsNumber) {
    TestLevel level;
    const MapBuilder& map = *FindByType<MapBuilder>();
    const auto combined = [&](int number) {
        // The list is counted from level 3 and wraps at its end; a number below 3 would give a
        // wrong index.
        return &map._combinedFinishBlock[(number - 3) % map._combinedFinishBlock.size()];
    };
    for (const auto& [number, finish] : {std::pair{2, &map._finishForFirstLevels},
                                         {3, &map._baseFinishBlock[0]},
                                         {5, &map._baseFinishBlock[2]},
                                         {12, &map.shopSegment1},
                                         {26, &map.shopSegment1},
                                         {28, &map._crystalFinishBlock},
                                         {36, &map._advancedFinishBlocks[2]},
                                         {50, combined(50)}}) {
        // Addresses are compared, so two finishes with the same content would still count as
        // different.
        EXPECT_EQ(&map.FinishBlockFor(number), finish) << number;
    }
    // With segment 1 noted as the last one shown, a shop level gets the other.
    Prefs().SetInt("LastShopSegment", 1);
    EXPECT_EQ(&map.FinishBlockFor(19), &map.shopSegment2);
}

TEST(LevelChoice, EveryFinishComesUpAndNoneTwiceInARow) {
    TestLevel level;
    const MapBuilder& map = *FindByType<MapBuilder>();
    std::set<std::string> seen{map.FinishBlockFor(2).name};
    for (int number = 3; number <= 200; ++number) {
        const std::string& name = map.FinishBlockFor(number).name;
        // Shop levels are left out before the insert, so their segments are not among the 15 names
        // counted at the end.
        if (map.CheckShopFinishLevelIndex(number)) continue;
        // Names are gathered up to level 56 only. Levels 3 to 6 must each bring a finish not seen
        // before; later ones may repeat.
        const bool isNew = number <= 56 && seen.insert(name).second;
        EXPECT_TRUE(isNew || number > 6) << number;
        if (map.CheckShopFinishLevelIndex(number - 1)) continue;
        EXPECT_NE(name, map.FinishBlockFor(number - 1).name) << number;
    }
    EXPECT_EQ(seen.size(), 15u);
}

TEST(LevelChoice, AnyStoredLevelCanBePlayed) {
    // The largest int is the hard case, as adding one to it would overflow. There is nothing to
    // compare: an exception from the Bot fails the test.
    for (const int stored : {0, -5, INT32_MAX}) {
        TestLevel level({.preferences = {{"Level", stored}}});
        Bot(level).Finish();
    }
}

TEST(Map, GroundLiesWhereABlockTellsItAndNowhereElse) {
    TestLevel level(
        {[](Block& block) { block.Ground(20).Gap(10).Step(6).Ground(15).Step(-9).Ground(15).Gap(8).Ground(20); }});
    constexpr float kNone = 99;
    // Laid end to end, the pieces give ground at 0 from 0 to 20, at 6 from 30 to 45, at -3 from 45
    // to 60 and again from 68 to 88. The point at 100 lies past the block and shows that what
    // follows continues at its last height.
    for (const auto& [x, y] :
         {std::pair{10.f, 0.f}, {25, kNone}, {35, 6}, {50, -3}, {64, kNone}, {80, -3}, {100, -3}}) {
        const auto hit = Physics().Raycast({x, 50, 0}, -kUp);
        // In a gap the ray strikes something without the Ground tag, which is turned into kNone, a
        // height that no piece here has.
        EXPECT_NEAR(hit->collider->Tag() == "Ground" ? hit->point.y : kNone, y, 0.01) << x;
    }
}

TEST(ScoreFinish, AWonLevelCanBeNeitherRestartedNorSkippedEvenAfterAPause) {
    TestLevel level({.block = [](Block&) {}, .finish = MultiplyingFinish});
    level.Hold(50);
    ASSERT_TRUE(level.WaitUntil([] { return FindByType<GameManager>()->Secured(); }, 5));
    level.Tap("GameScreen/Button_Pause");
    level.Wait(0.6f);
    level.Tap("Button_Continue");
    level.Wait(0.6f);
    // Proves that the game screen is back, so that the throws below come from the buttons and not
    // from a hidden screen.
    ASSERT_TRUE(situation::Showing("GameScreen"));
    for (const char* button : {"GameScreen/Button_Restart", "GameScreen/Button_LevelSkip"}) {
        EXPECT_ANY_THROW(level.Tap(button)) << button;
    }
}

TEST(ScoreFinish, PaysTheBlockLandedOnAndOnlyOnce) {
    struct Case {
        int length, reward;
    };
    const auto finish = [](Block& block) {
        // Two crystals lie on the way to the row, and the block marked true multiplies them: 2 x 7
        // = 14. The plain blocks pay their own number, 50 or 90.
        block.Ground(10).CrystalRow({5, 14, 0}, {9, 18, 0}, 2);
        AddScoreRow(block, 20, {{50}, {7, true}, {90}});
    };
    for (const auto [length, reward] : {Case{22, 50}, {40, 14}, {60, 90}}) {
        TestLevel level({.block = [](Block&) {}, .finish = finish});
        level.Vault(length);
        ASSERT_TRUE(level.WaitUntil([] { return situation::Showing("FinalScreen"); }, 5)) << length;
        GameManager& game = *FindByType<GameManager>();
        // A second call for the final state and a late failure must change neither the reward nor
        // the screen, nor sound the finish again.
        game.FinalState(1);
        level.Hero().Fail();
        level.Wait(1);
        EXPECT_EQ(game.Reward(), reward);
        EXPECT_EQ(level.Heard("LevelFinish"), 1);
        EXPECT_FALSE(situation::Showing("FailScreen"));
    }
}

TEST(ScoreFinish, TheHeroStaysWhereHeLandedWhileTheRowGrowsOrSlides) {
    for (const auto finish : {GrowingRowFinish, ScalingRowFinish}) {
        SCOPED_TRACE(finish == GrowingRowFinish ? "growing" : "scaling");
        TestLevel level({.block = [](Block&) {}, .finish = finish});
        level.Hold(50);
        ASSERT_TRUE(level.WaitUntil([] { return FindByType<GameManager>()->Secured(); }, 5));
        level.Tick(5);
        Ref<Object> top;
        for (const Ref<SimpleFinish>& landing : FindAllByType<SimpleFinish>()) {
            const Object& block = *landing->Owner().Parent();
            const float x = level.HeroPosition().x - block.Position().x;
            // A block's position is its left edge and its scale its width, so the hero stands on
            // the one where this offset falls within the width.
            if (x >= 0 && x < block.WorldScale().x) top = block.FindChild("Top");
        }
        ASSERT_TRUE(top) << level.HeroPosition().x;
        const Vec3 start = top->Position(), offset = level.HeroPosition() - start;
        float moved = 0;
        for (int tick = 0; tick < 150; ++tick, level.Tick()) {
            moved = std::max(moved, Distance(top->Position(), start));
            // The offset from the top is compared, not the hero's own position, since he is meant
            // to travel with the block.
            ASSERT_LT(Distance(level.HeroPosition() - top->Position(), offset), 0.25f) << tick;
        }
        // If the row did not move, the hero would keep his offset without any effort and the loop
        // would prove nothing.
        EXPECT_GT(moved, 1) << "the row stood still";
    }
}

TEST(Camera, KeepsTheHeroAndTheFootOfHisBladeInView) {
    TestLevel level({[](Block& block) { block.Ground(300); }});
    const auto seen = [](const Vec3& point) {
        return Rect{{0, 0}, {1, 1}}.Contains(Camera::Main()->ToViewport(point));
    };
    EXPECT_TRUE(seen({85, 0, 0}));
    level.Hold(69);
    for (; level.HeroPosition().y > 3; level.Tick()) {
        EXPECT_TRUE(seen(level.HeroPosition()));
        // A point 15 percent of the way up from the blade's foot to the hero.
        EXPECT_TRUE(seen(Lerp(level.Blade().Owner().Position(), level.HeroPosition(), 0.15f)));
    }
    // The two blades take the hero to about 69 + 60 = 129, so a camera near 90 has kept to its
    // target instead of following him.
    CamMove::Instance->SetTargetX(90);
    level.Wait(1);
    level.Vault(60);
    level.Wait(1);
    EXPECT_NEAR(CamMove::Instance->Owner().Position().x, 90, 16);
}

}  // namespace
}  // namespace bv
