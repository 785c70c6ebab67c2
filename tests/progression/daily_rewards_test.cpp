/*
 * Checks the daily missions and the daily bonus, mostly by playing whole sessions that share a
 * data directory. A reward is claimed or earned by video, the session ends at an awkward moment,
 * and the next one shows whether it was paid exactly once. The missions live in a container that
 * outside events report to, while the bonus keeps its completed days as a JSON record in the
 * preferences. A few tests work on that record directly, without a session.
 */
#include <gtest/gtest.h>

#include "engine/scene/find.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/sight.h"
#include "progression/catalogue/products_container.h"
#include "progression/daily_bonus/daily_bonus_screen.h"
#include "progression/missions/missions_container.h"
#include "support/test_game.h"

namespace bv {
namespace {

constexpr const char* kRecord = DailyBonusDataWrapper::DataKeyName;
// Four completed days make the next bonus the fifth, which is the chest. Only the number of
// entries matters here, so they need not be dates.
constexpr const char* kFourDays = R"({"CompletedDaysData":["a","b","c","d"]})";

/// One run of the game. Several in a row can share a data directory.
class Game : public Session {
public:
    // The given preferences are added to what the directory already holds, so an empty set carries
    // on from the last run.
    Game(const TempDirectory& data, Preferences::Values preferences, const std::string& language = "English")
        : Session(Options(data, std::move(preferences), language)) {}
    // Any error logged during the run fails the test, whatever the script itself expects.
    ~Game() { EXPECT_EQ(Errors(), std::vector<std::string>{}); }

    void Play(const std::string& script) { RunScript(*this, script); }

private:
    static SessionOptions Options(const TempDirectory& data, Preferences::Values preferences,
                                  std::string language) {
        SessionOptions options{.preferences = std::move(preferences)};
        options.preferences["GDPRSigned"] = 1;
        options.game.platform = TestOptions();
        options.game.platform.dataDirectory = data.File();
        options.game.platform.language = std::move(language);
        return options;
    }
};

std::string TextOf(const std::string& name) {
    return sight::FindActive(name).at(0)->Get<TextGraphic>()->text;
}

MissionsForDay& Today() {
    return MissionsContainerMono::MissionsForDayContainerInstance->Today();
}

void CompleteMissions() {
    for (const Mission& mission : Today().missionsList) {
        // Reporting the full finish value under the mission's own event completes it in one step,
        // without playing for it.
        MissionsContainerMono::Report(DailyMissionsEvent(mission.currencyId), mission.finishValue);
    }
}

int ItemsOwned() {
    const ProductsContainer& catalogue = *FindByType<ProductsContainer>();
    return std::ranges::count_if(catalogue.Products(),
                                 [&](const ProductRef& product) { return catalogue.IsProductAvailable(*product); });
}

TEST(MissionsScreen, PaysEachPrizeOnceByEitherButtonEvenIfTheGameEndsAtOnce) {
    for (const bool video : {false, true}) {
        const TempDirectory data;
        {
            Game game(data, {{"Level", 4}});
            game.Play("until StartScreen");
            // Completed missions show a claim button. Without this step they are still in
            // progress, and their cards offer a video instead.
            if (!video) CompleteMissions();
            game.Play("until DailyMissions");
            // Once all three missions have paid, the grand prize needs no video.
            for (const char* card : video ? std::array{"Mission3", "Mission2", "GrandPrize", "Mission1"}
                                          : std::array{"Mission3", "Mission2", "Mission1", "GrandPrize"}) {
                game.Play(
                    fmt::format("wait 1.5\ntap {}/States/{}", card, video ? "Progress\nad reward" : "ClaimButton"));
            }
        }
        Game game(data, {});
        // Two missions paid 100 crystals each, the third gave hat 104 and the grand prize was skin
        // 415. The hat's cost step of 1 shows that it was acquired once, and no card offers its
        // prize again.
        game.Play(R"(until StartScreen
                     wait 1.5
                     tap Button_DailyMissions
                     wait 1
                     until GrandPrize/States/Passed 0
                     until !ClaimButton 0
                     until !States/Progress 0
                     expect Currency == 200
                     expect hat104Active == 1
                     expect store-hatCostStep == 1
                     expect store-exclusive-skin415Bought == 1
                     expect skin415Active == 1)");
        EXPECT_EQ(std::pair(Today().umberAwardsReceived, Today().isComplete), std::pair(2, true));

        // The reset costs a video and moves on to the next day, with all its cards unclaimed and
        // no further reset on offer.
        game.Play("tap Button_Reset\nad reward\nwait 0.1\nuntil !Button_Reset 0\nuntil !Passed 0");
        EXPECT_EQ(Today().currentMissionName, "Day2");
    }
}

TEST(MissionsScreen, TheCounterCatchesUpThoughTheScreenIsClosedInMidFlight) {
    const TempDirectory data;
    Game game(data, {{"Level", 4}});
    game.Play("until StartScreen");
    CompleteMissions();
    game.Play("until DailyMissions\nwait 1\ntap Mission1/States/ClaimButton\nwait 0.7");
    // The crystals are still flying, so the counter has not moved yet. Closing the screen now must
    // not leave it behind the balance, nor leave a crystal in the air.
    EXPECT_EQ(TextOf("GlobalDiamonds/Number"), "0");
    game.Play("tap DailyMissions/Panel/Button_Close\nwait 2\nuntil !Diamond 0\nexpect Currency == 100");
    EXPECT_EQ(TextOf("GlobalDiamonds/Number"), "100");
}

TEST(MissionsScreen, TakesTheBalanceBackFromAShopThatItCloses) {
    const TempDirectory data;
    Game game(data, {{"Level", 4}});
    // The shop is opened shortly before the missions screen comes up by itself and closes it. The
    // balance must then be on show again.
    game.Play(R"(until StartScreen
                 wait 0.35
                 tap Button_Shop
                 until ShopScreen 0.1
                 until DailyMissions 1
                 wait 1
                 until GlobalDiamonds/Number 0)");
}

TEST(MissionsScreen, ReplacesAnOwnedPrizeFromItsGroupOrElseWithCrystals) {
    // With 104 free it stays the prize. With only 107 free that one replaces it, and with none
    // free the id turns negative and gives the amount, 300 crystals. The 0 matches no hat, so all
    // eight are owned.
    for (const auto& [unowned, prize] : {std::pair{104, 104}, {107, 107}, {0, -300}}) {
        const TempDirectory data;
        Game game(data, {{"Level", 4}});
        game.Play("until StartScreen");
        for (int id = 101; id <= 108; ++id) Prefs().SetInt(fmt::format("store-hat{}Bought", id), id != unowned);
        game.Play("until DailyMissions\nwait 0.2");
        EXPECT_EQ(Today().missionsList[2].productId, prize);
    }
}

TEST(DailyBonus, OneThatWasShownButNotCollectedIsStillDueAtTheNextLaunch) {
    const TempDirectory data;
    // The game is a temporary, so it ends with this statement, before the next one starts on the
    // same data.
    Game(data, {{"DaysForWaiting", 1}}).Play("until DailyScreen\nwait 2");
    Game(data, {}).Play("until DailyScreen\nwait 0.6\ntap Button_Claim\nexpect Currency == 100");
}

TEST(DailyBonus, TheChestPaysOnceHoweverItIsOpenedOrLeft) {
    // The game is left at once, left after a wait, or the chest is opened by its button. Each must
    // give one item.
    for (const char* ending : {"", "wait 3", "wait 1\ntap Button_OpenForFree\nwait 3"}) {
        const TempDirectory data;
        int owned = 0;
        {
            Game game(data, {{"DaysForWaiting", 1}, {kRecord, kFourDays}});
            game.Play("until DailyScreen\nwait 0.6");
            // Counted before the claim, because the item may be granted as soon as the button is
            // tapped.
            owned = ItemsOwned();
            game.Play(std::string("tap Button_Claim\n") + ending);
        }
        Game game(data, {});
        // The next launch must not show the bonus again, or the same day could be collected twice.
        game.Play("until StartScreen\nwait 1.5\nuntil !DailyScreen 0");
        EXPECT_EQ(ItemsOwned(), owned + 1) << ending;
    }
}

TEST(DailyBonus, TheChestMakesWayForTheChestRoom) {
    const TempDirectory data;
    Game game(data, {{"DaysForWaiting", 1}, {kRecord, kFourDays}});
    game.Play("until DailyScreen\nwait 0.6");
    // Three keys are enough for the chest room, which is therefore due as soon as the chest screen
    // is left.
    FindByType<IBaseGameWrapper>()->SetChestRoomKeysAmount(3);
    game.Play("tap Button_Claim\nwait 4.2\ntap Button_Next\nuntil ChestRoomScreen 1\nwait 2");
    // The first button on the screen must belong to the room, so nothing of the chest screen is
    // left in front of it.
    EXPECT_NE(sight::Buttons().at(0)->Path().find("ChestRoomScreen"), std::string::npos);
}

TEST(DailyBonus, NumbersItsDayOnceAndStartsAgainAfterAFullCycle) {
    // In Chinese the number stands inside the text, so it has to be put in its place and not just
    // added at the end.
    for (const auto& [language, label] : {std::pair{"English", "DAY 1"}, {"ChineseSimplified", "第1天"}}) {
        const TempDirectory data;
        Game game(data, {{"DaysForWaiting", 1}, {kRecord, R"({"CompletedDaysData":["a","b","c","d","e"]})"}},
                  language);
        game.Play("until DailyScreen\nwait 0.6");
        EXPECT_EQ(TextOf("CurrentDay/DayName/Text"), label);
        // Showing the screen again goes through the numbering a second time, and the label must
        // come out the same.
        FindByName("DailyScreen")->SetActive(false).SetActive(true);
        EXPECT_EQ(TextOf("Day1/DayName/Text"), label);
        game.Play("tap Button_Claim");
        // Five completed days are a full cycle, so the claim starts a new record with its own date
        // instead of adding a sixth.
        EXPECT_EQ(Prefs().GetString(kRecord), R"({"CompletedDaysData":["03/01/2026"]})");
    }
}

TEST(DailyBonus, ADamagedRecordReadsAsAnEmptyOne) {
    TestPlatform platform;
    // Covers an empty text, a cut-off one, a wrong type at each level and six entries, one more
    // than a cycle has. None may throw, and each counts as 0 days.
    for (const char* record : {"", "{", "[1]", R"({"CompletedDaysData":7})", R"({"CompletedDaysData":["a",2]})",
                               R"({"CompletedDaysData":["a","b","c","d","e","f"]})"}) {
        Prefs().SetString(kRecord, record);
        EXPECT_EQ(DailyBonusDataWrapper::LoadData().Count(), 0) << record;
    }
}

TEST(DailyBonus, ByTheMinuteARecordedKeyCoversThoseWithinIt) {
    TestPlatform platform;
    auto& bonus = platform.AddRoot("Bonus").Add<DailyBonusScreen>();
    bonus.checkTimeEveryDay = false;
    DailyBonusDataWrapper::SaveData("15");
    std::vector<int> covered;
    // The calendar advances in hours, so a sixtieth is one minute and the loop goes once round the
    // hour.
    for (int minute = 0; minute < 60; ++minute, Use<Calendar>().Advance(1 / 60.0)) {
        if (!bonus.GetDailyBonusStatus()) covered.push_back(minute);
    }
    // The record is matched as text: "1" and "5" are both contained in "15", so those minutes
    // count as collected along with 15 itself.
    EXPECT_EQ(covered, (std::vector{1, 5, 15}));
}

class DailyRewardTexts : public testing::TestWithParam<const char*> {};

TEST_P(DailyRewardTexts, Fit) {
    const TempDirectory data;
    // Both settings are needed, as the bonus comes up first and the missions are opened after it
    // in the same session.
    Game game(data, {{"Level", 4}, {"DaysForWaiting", 1}}, GetParam());
    game.Play("until DailyScreen\nwait 1\nlabels\ntap Button_Claim\nwait 3");
    MissionsContainerMono::Report(LevelPassed, 99);
    // The labels are measured with the grand prize open, after it is taken, and again on the new
    // day, as each state has its own texts.
    game.Play(R"(tap Button_DailyMissions
                 wait 1
                 labels
                 tap GrandPrize/States/Progress
                 ad reward
                 wait 2
                 labels
                 tap Button_Reset
                 ad reward
                 wait 1
                 labels)");
}

// Each language becomes a test of its own with a fresh directory, so one that does not fit leaves
// the others to run.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, DailyRewardTexts,
                         testing::Values("English", "Russian", "Spanish", "German", "French", "Italian",
                                         "Portuguese", "ChineseSimplified", "Japanese", "Korean", "Thai"));

}  // namespace
}  // namespace bv
