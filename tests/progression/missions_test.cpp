/*
 * Tests the daily missions from their table to their save file. A tab-separated table is parsed
 * into days of missions, reported events count towards the missions of today, and progress is kept
 * in a file that the next scene load reads back. Load plays the part of that scene load, so
 * calling it again within one TestPlatform shows what was saved. The container it returns dies
 * with the next Load, and references into it must not be used after that.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "content/catalogue/catalogue.h"
#include "content/ui/screens/daily_screens.h"
#include "progression/missions/mission_display.h"
#include "progression/missions/missions_parser.h"
#include "screens/state/class_serializer.h"
#include "support/test_game.h"

namespace bv {
namespace {

using testing::SizeIs;

constexpr const char* kFile = "SavedData/MissionsForDayContainer.dat";
// A mission cell holds event, target, name, reward, product and group, parted by dots. The last
// column is the day's own prize, whose second and third fields may hold anything, here x.
constexpr const char* kTable =
    "header\n"
    "One\t0.2.Levels.50.-300. gems \t1.100.Gems.60.101.hats\t1.30.Gems.70.-300.gems\t 5 .x.x. 600 .415.skins \n"
    "Two\t2.1.Keys.10.-300.gems\t3.1.Cages.10.-300.gems\t4.1.Stabs.10.-300.gems\t5.3.All.600.-301.gems";

const ClassSerializer kSave("MissionsForDayContainer", "SavedData");

/// What a scene load does: the old container goes, and a new one wakes and starts.
MissionsContainerMono& Load(TestEngine& game) {
    // The new object stays inactive while it is put together, so that its components wake with the
    // table already set and parsed.
    DestroyNow(FindByName("Missions"));
    Object& object = game.AddRoot("Missions").SetActive(false);
    object.Add<TimerDailyMissionsMono>();
    object.Add<MissionScreenDisplayMono>()._levelNumberDisplayScreen = 4;
    auto& container = object.Add<MissionsContainerMono>();
    container.table = kTable;
    container.ParseMission();
    object.SetActive(true);
    game.Tick();
    return container;
}

TEST(MissionsTable, IsReadFieldByField) {
    const auto days = DailyMissionsParser::Parse(kTable);
    ASSERT_THAT(days, SizeIs(2));
    // The name is joined from "Levels" and the target 2, and the spaces round the group are
    // trimmed. The day's group, checked next, keeps its trailing space.
    EXPECT_EQ(days[0].missionsList[0], (Mission{"Levels2", 0, 2, 0, -300, 50, false, false, "gems"}));
    EXPECT_EQ(std::tuple(days[0].currentMissionName, days[0].currencyId, days[0].rewardCount, days[0].productId,
                         days[0].groupId),
              std::tuple("One", 5, 600, 415, "skins "));

    const std::string table = kTable, cell = "\t0.1.a.1.1.g";
    // A line break at the end makes one more row, without fields, and a prize cell of three fields
    // is too short: both give out_of_range. A target that is not a number gives invalid_argument.
    EXPECT_THROW(DailyMissionsParser::Parse(table + "\n"), std::out_of_range);
    EXPECT_THROW(DailyMissionsParser::Parse("\nDay" + cell + cell + cell + "\t0.1.a"), std::out_of_range);
    EXPECT_THROW(DailyMissionsParser::Parse("\nDay\t0.x.a.1.1.g" + cell + cell + cell), std::invalid_argument);
}

TEST(MissionsTable, OfTheGameCountsEveryEventAndPromisesRealPrizes) {
    TestPlatform game;
    const ProductsContainer& catalogue = AddCatalogue(Use<Scenes>().Active());
    Use<Scenes>().Define("Missions", AddDailyMissions);
    Use<Scenes>().Load("Missions", LoadMode::Additive);
    game.Tick();
    const MissionsForDayContainer& all = FindByType<IMissionsContainer>()->GetMissionsForDayContainer();
    EXPECT_TRUE(all.IsPlayable());

    // Id and group must both match the same product. Crystals have two ids, -300 for a mission and
    // -301 for the day's prize, and neither may stand in the other's place.
    const auto expectReal = [&](const auto& goal, int otherPanelsCrystals) {
        EXPECT_TRUE(std::ranges::any_of(catalogue.Products(), [&](const ProductRef& product) {
            return product->Id() == goal.productId && product->GroupId() == goal.groupId;
        })) << goal.currentMissionName;
        EXPECT_NE(goal.productId, otherPanelsCrystals);
        EXPECT_GT(goal.rewardCount, 0) << "any item may come to be replaced by crystals";
    };
    std::set<int> events;
    for (const MissionsForDay& day : all.missionsForDay) {
        expectReal(day, -300);
        for (const Mission& mission : day.missionsList) {
            expectReal(mission, -301);
            events.insert(mission.currencyId);
        }
    }
    EXPECT_EQ(events, (std::set{0, 1, 2, 3, 4}));
}

TEST(Missions, CountEventsUpToTheirTargetsAndKeepThemAcrossLoads) {
    TestPlatform game;
    Load(game);
    MissionsContainerMono::Report(CollectedCrystals, 40);
    MissionsContainerMono::Report(CollectedKeys);
    // Two of today's missions count crystals, with targets 100 and 30, so a report of 40 leaves
    // one at 40 and finishes the other at 30. None of them counts keys.
    const auto& missions = Load(game).Today().missionsList;
    const auto state = [&](int i) { return std::pair(missions[i].currentValue, missions[i].isComplete); };
    EXPECT_EQ(state(0), std::pair(0, false));
    EXPECT_EQ(state(1), std::pair(40, false));
    EXPECT_EQ(state(2), std::pair(30, true));

    // Added to the 40 already there, this does not fit in an int; the result must still be the
    // target, 100.
    MissionsContainerMono::Report(CollectedCrystals, INT32_MAX);
    EXPECT_EQ(state(1), std::pair(100, true));
}

TEST(Missions, ChangeWithTheDateInEitherDirection) {
    struct Case {
        double hours;  // from nine on 1 March
        int day;
    };
    // Nine plus 14 hours is still the same date, and plus 16 is one in the morning of the next.
    // After 31 days it is the first of the month again, so comparing the day of the month alone
    // would not do.
    for (const auto [hours, day] : {Case{14, 0}, {16, 1}, {31 * 24, 1}, {365 * 24, 1}, {-24, 1}}) {
        TestPlatform game;
        Load(game).SetValue(LevelPassed, 1);
        Use<Calendar>().Advance(hours);
        const MissionsForDayContainer& all = Load(game).missionsForDayContainer;
        EXPECT_EQ(all.numberMissionsDay, day) << hours;
        // When the container moves on, the progress of the day left behind goes back to 0.
        EXPECT_EQ(all.missionsForDay[0].missionsList[0].currentValue, day == 0 ? 1 : 0) << hours;
    }
}

TEST(Missions, ASaveThatCannotBeUsedIsSetAside) {
    using Damage = void (*)(MissionsForDayContainer&);
    // The null entry stands for a file cut to 500 bytes. The others are well-formed files with
    // contents that cannot be played, such as day 2 where the table has just days 0 and 1.
    for (const Damage damage : std::initializer_list<Damage>{
             nullptr,
             [](auto& all) { all.numberMissionsDay = 2; },
             [](auto& all) { all.numberMissionsDay = -1; },
             [](auto& all) { all.missionsForDay.clear(); },
             [](auto& all) { all.missionsForDay[1].missionsList.clear(); },
             [](auto& all) { all.missionsForDay[1].missionsList[0].currencyId = 99; },
         }) {
        TestPlatform game;
        MissionsForDayContainer all = Load(game).missionsForDayContainer;
        if (damage) {
            damage(all);
            kSave.SerializingClass(all);
        } else {
            game.WriteFile(kFile, game.FileText(kFile).substr(0, 500));
        }
        EXPECT_TRUE(Load(game).missionsForDayContainer.IsPlayable());
        EXPECT_THAT(game.TakeWarnings(), SizeIs(1));
        // The rejected file is kept beside the newly written one.
        EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(game.File("SavedData"))), 2);
    }
}

TEST(Missions, AFailedSaveIsLoggedAndPlayGoesOn) {
    TestPlatform game;
    MissionsContainerMono& missions = Load(game);
    std::filesystem::remove_all(game.File("SavedData"));
    game.WriteFile("SavedData", "a file in the folder's place");
    MissionsContainerMono::Report(LevelPassed);
    EXPECT_THAT(game.TakeWarnings(), SizeIs(1));
    EXPECT_EQ(missions.Today().missionsList[0].currentValue, 1);
}

TEST(Missions, TroubleTheDiskOnlyWhenTheyHaveChanged) {
    TestPlatform game;
    MissionsContainerMono& missions = Load(game);
    // A file that is written anew is another file, for it replaces the old one.
    const auto identity = [&] {
        struct stat file {};
        EXPECT_EQ(stat(game.File(kFile).c_str(), &file), 0);
        return file.st_ino;
    };
    const auto before = identity();
    for (int panel = 0; panel < 4; ++panel) missions.SaveMissionData();
    EXPECT_EQ(identity(), before);

    MissionsContainerMono::Report(LevelPassed);
    EXPECT_NE(identity(), before);
    EXPECT_EQ(Load(game).Today().missionsList[0].currentValue, 1);
}

TEST(Missions, OpenByThemselvesWhenNewOrWhileAPrizeWaits) {
    struct Case {
        int level;
        bool seen, complete, taken, opens;
    };
    TestPlatform game;
    MissionsContainerMono& missions = Load(game);
    // Below level 4, the number set in Load, nothing opens even with a prize waiting. At level 4 a
    // day not yet seen opens the screen, and so does a mission that is complete but not taken. A
    // true firstShowing means that the day has been seen.
    for (const auto [level, seen, complete, taken, opens] : {Case{3, false, true, false, false},
                                                             {4, false, false, false, true},
                                                             {4, true, false, false, false},
                                                             {4, true, true, false, true},
                                                             {4, true, true, true, false}}) {
        Prefs().SetInt("Level", level);
        missions.Today().firstShowing = seen;
        missions.Today().missionsList[2].isComplete = complete;
        missions.Today().missionsList[2].isTaken = taken;
        EXPECT_EQ(FindByType<MissionScreenDisplay>()->IsShowScreen(), opens) << level << seen << complete << taken;
    }
}

}  // namespace
}  // namespace bv
