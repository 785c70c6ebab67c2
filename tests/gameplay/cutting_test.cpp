/*
 * Cuts cube groups and collects crystals and keys in small built levels, then compares exact
 * counts from the scene and from the stored preferences. A TestLevel builds the block it is given,
 * Vault sends the hero along on a blade of the given length, and Wait gives pieces and pickups
 * time to finish moving before they are counted. The colour test alone needs no move, as it reads
 * the materials as they were built.
 */
#include <gtest/gtest.h>

#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "gameplay/cutting/collectibles.h"
#include "gameplay/cutting/cube_groups.h"
#include "gameplay/cutting/cutable_object.h"
#include "gameplay/level/level_colors.h"
#include "support/test_level.h"

namespace bv {
namespace {

// Counts renderers rather than CutableObject parts, so halves that stay in the group after a cut
// still show up here.
int CubesIn(const std::string& group) {
    return static_cast<int>(FindByName(group)->GetAllInChildren<MeshRenderer>().size());
}

TEST(Cutting, EveryCubeInTheBladesWayIsSplitAndNoOther) {
    // Near holds 4 x 10 = 40 cubes and Far 2 x 5 = 10. With the option at 0, one renderer for each
    // cut cube remains under Near; with 1, none does.
    for (const auto& [optimised, halvesLeft] : {std::pair{0, 40}, {1, 0}}) {
        TestLevel level({.block =
                             [](Block& block) {
                                 block.Ground(200).Cubes(shapes::Tower(4, 10), {.x = 40}).SetName("Near");
                                 block.Cubes(shapes::Tower(2, 5), {.x = 80}).SetName("Far");
                             },
                         .remote = {{"optimized_slicing", optimised}}});
        level.Vault(66);
        level.Wait(3.2f);
        EXPECT_EQ(CubesIn("Near"), halvesLeft);
        EXPECT_EQ(CubesIn("Far"), 10);
        EXPECT_EQ(FindAllByType<CutableObject>().size(), 10u);
        // The total is 40 + 10 and does not shrink as cubes are cut, unlike the count of
        // CutableObject parts above.
        EXPECT_EQ(FindByType<CuttingLevelProgress>()->TotalCubes(), 50);
    }
}

TEST(Cutting, AnObstacleLearnsWhenItsLastCubeIsGone) {
    TestLevel level({[](Block& block) {
        Object& group = block.Ground(200).Cubes(shapes::Tower(15, 1), {.x = 30});
        group.Add<ObstacleCubeCounter>().allCubesCutObject = group;
        group.Add<FullCutedObstacle>()._rewardEvent.Add(
            [] { Prefs().SetInt("Calls", Prefs().GetInt("Calls") + 1); });
    }});
    level.Vault(25);
    // A blade of 25 leaves part of the row standing, so the event must stay silent until the next
    // blade, which ends near 25 + 40 = 65.
    EXPECT_EQ(Prefs().GetInt("Calls"), 0);
    level.Vault(40);
    EXPECT_EQ(Prefs().GetInt("Calls"), 1);
}

TEST(Cutting, ACubeThatHasGoneBackToThePoolIsACubeAgain) {
    TestLevel level;
    Object& digit = *FindByName("Digit");
    const std::size_t cubes = digit.GetAllInChildren<CutableObject>().size();
    // Held across the cut to show below that the new digit takes up this very object, with its
    // scale, depth and ability to be cut restored.
    const Ref<Object> first = digit.GetInChildren<CutableObject>()->Owner();
    level.Vault(36);
    level.Wait(3.2f);
    ASSERT_FALSE(first->ActiveSelf());

    const int total = FindByType<CuttingLevelProgress>()->TotalCubes();
    Object& again = Instantiate(*Use<Resources>().Find<Prefab>("DigitsSegments/1"), {.position = Vec3(44, 0, 0)});
    level.Wait(0.5f);
    EXPECT_TRUE(first->IsWithin(again));
    EXPECT_EQ(first->LocalScale(), Vec3(kCubeSize, kCubeSize, kCubeDepth));
    EXPECT_EQ(first->Position().z, 0);
    EXPECT_EQ(FindByType<CuttingLevelProgress>()->TotalCubes(),
              total + std::ssize(again.GetAllInChildren<CutableObject>()));
    EXPECT_EQ(again.GetAllInChildren<CutableObject>().size(), cubes);
    level.Vault(30);
    EXPECT_TRUE(first->Get<CutableObject>()->Cut());
}

TEST(Cutting, AGroupIsPaintedFromItsFirstColourUpToItsSecond) {
    TestLevel level({[](Block& block) {
        block.Ground(200).Cubes(shapes::Tower(1, 3), {.x = 40}).SetName("Tall");
        block.Cubes(shapes::Tower(3, 1), {.x = 60}).SetName("Flat");
    }});
    // Shares run by child index: in Tall, child 0 has the second colour, child 1 the middle and
    // child 2 the first. A group one cube high has no span to blend over and keeps the first
    // colour.
    for (const auto& [name, shares] : {std::pair{"Tall", std::array{1.f, 0.5f, 0.f}}, {"Flat", {0, 0, 0}}}) {
        const ColorSet& set = *FindByName(name)->GetInChildren<ColorSet>();
        for (int i = 0; i < 3; ++i) {
            const Color color = set.Owner().Child(i).Get<MeshRenderer>()->material->color;
            EXPECT_TRUE(Near(color, Lerp(set._color1, set._color2, shares[i]))) << name << i;
        }
    }
}

TEST(Crystals, EachCountsOnceWhetherTouchedOrKnockedLoose) {
    TestLevel level(
        {.block =
             [](Block& block) {
                 block.Ground(200).CrystalArc({.pivot = 0, .radius = 40, .count = 3}).Crystal({90, 10, 0});
                 MakeCrystal(block.Root().AddChild("Loose", {15, 20, 0})).SetCanFall(true);
                 AddTrigger(block.Root(), "SecondGround", "Ground", {15, 0, -30}, {80, 200, 6});
             },
         .preferences = {{"LevelDiamonds", 7}}});
    EXPECT_EQ(LevelDiamonds::Count(), 0);
    level.Vault(40);
    level.Wait(2);
    // Three from the arc and the loose one make 4; the crystal at 90 is out of reach of a blade of
    // 40. The stored 7 plays no part, as the count is already back at 0 when play starts.
    EXPECT_EQ(LevelDiamonds::Count(), 4);
}

TEST(Key, IsFoundOnceForEachLevelNumber) {
    // On level 9 a key last found on level 8 is new and counts, while one already found on 9 does
    // not. Both runs end with 9 stored.
    for (const auto& [foundOn, keys] : {std::pair{8, 1}, {9, 0}}) {
        TestLevel level({.block =
                             [](Block& block) {
                                 Instantiate(KeyPrefab(), {block.Ground(200).Root(), Vec3(20, 20, 0)});
                             },
                         .preferences = {{"Level", 9}, {"KeyPicedUpLevel", foundOn}}});
        level.Vault(40);
        level.Wait(2);
        EXPECT_EQ(Prefs().GetInt("ChestRoomKeys"), keys);
        EXPECT_EQ(Prefs().GetInt("KeyPicedUpLevel"), 9);
    }
}

}  // namespace
}  // namespace bv
