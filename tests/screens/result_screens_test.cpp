/*
 * Plays whole levels up to their result, fail and pause screens and checks what is shown, paid,
 * saved and logged. Level starts a session, gets past the first touch and throws away the start-up
 * events; Win and Lose then end the level directly, without playing it out. Most tests finish
 * through ExpectAtStart, which compares the saved level and balance. The sprint bar tests use a
 * bare Session, because they look at the bar right after the start.
 */
#include <limits>

#include <gmock/gmock.h>

#include "content/scenes/screen_scene.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/control.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/sight.h"
#include "screens/result/level_stars.h"
#include "screens/result/screen_note.h"
#include "screens/result/sprints.h"
#include "screens/screens/fail_screen.h"
#include "support/test_game.h"

namespace bv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Start {
    int level = 1;
    Preferences::Values preferences, remote;
    bool offline = false, standardScreen = false;
    std::string language = "English";
    glm::ivec2 size{540, 1080};
};

/// The real game, just after a level's first touch, with 1000 crystals and no interstitials.
class Level {
public:
    // The scene must be redefined before the first script runs, or the game would start with the
    // usual final screen.
    explicit Level(Start start = {}) : _session(OptionsFor(start)) {
        if (start.standardScreen) {
            Use<Scenes>().Define("ScreenScene", [](Scene& scene) {
                BuildScreenScene(scene, {.finalScreen = ScreenOptions::FinalScreen::Standard});
            });
        }
        Play("bot start\nhold 0.05\nwait 1.5");
        // Drops the events of the start, so the first call of Events returns only what the test
        // itself caused.
        _data.TakeAnalytics();
    }
    ~Level() { EXPECT_THAT(_session.Errors(), IsEmpty()); }

    void Play(std::string_view script) { RunScript(_session, script); }
    void Win(int reward) {
        FindByType<GameManager>()->FinalState(reward);
        Play("until FinalScreen\nwait 1.2");
    }
    // Fails the blade directly, so the result does not depend on where it is in the level.
    void Lose() {
        Control::Instance->Fail();
        Play("until FailScreen\nwait 1.2");
    }
    // Both taps are complete before the single tick, so the game has to deal with two of them in
    // the same frame.
    void DoubleTap(const Vec2& place) {
        for (int i = 0; i < 2; ++i) _session.Down(place), _session.Up();
        _session.Tick();
    }
    // Taking the events also empties the log, so a count such as Times(1) covers just the time
    // since the previous call.
    std::vector<std::string> Events() { return _data.TakeAnalytics(); }

private:
    SessionOptions OptionsFor(Start start) {
        SessionOptions options{.preferences = start.preferences, .remote = start.remote};
        options.game.platform = TestOptions();
        options.game.platform.dataDirectory = _data.File();
        options.game.platform.offline = start.offline;
        options.game.platform.language = start.language;
        options.game.size = start.size;
        if (start.size.x > 540) options.dpi = 132;  // a tablet
        // Unlike assignment, insert keeps a key that is already there, so a test's own Level or
        // Currency wins over these defaults. The same holds for the remote value below.
        options.preferences.insert({{"Level", start.level}, {"Currency", 1000}});
        options.remote.insert({"inter_start_level", 1000});
        return options;
    }

    // Must stay above _session: OptionsFor uses this folder while _session is being initialised,
    // and the folder has to outlive the session.
    TempDirectory _data;
    Session _session;
};

bool Shown(const std::string& name) {
    return !sight::FindActive(name).empty();
}

// Searches the children too, so the name of a button gives the caption inside it.
std::string TextOf(const std::string& name) {
    return sight::FindActive(name).at(0)->GetInChildren<TextGraphic>()->text;
}

// Waits for the start screen first, because the reward may be banked only on the way there.
void ExpectAtStart(Level& game, int level, int balance) {
    game.Play("until StartScreen");
    EXPECT_EQ(Prefs().GetInt("Level"), level);
    EXPECT_EQ(Prefs().GetInt("Currency"), balance);
}

TEST(LevelComplete, EachKindOfOfferPaysWhatItsButtonSaid) {
    struct Case {
        const char* type;
        int reward;
        float hesitation;
        const char* caption;
        int paid;
    };
    // The paid sum is the reward times the factor in the caption: 499 x 15 = 7485 and 999 x 10 =
    // 9990. With a countdown the factor falls while the player hesitates, from x4 after 1.5 to x2
    // after 9. The two-button offer shows the product itself, 70 x 3 = 210. An unknown type
    // behaves like the default one, but leaves an event.
    for (const Case& c : {Case{"default", 250, 0, "GET x3", 750},
                          {"no_such_type", 250, 0, "GET x3", 750},
                          {"reward_based", 499, 0, "GET x15", 7485},
                          {"reward_based", 999, 0, "GET x10", 9990},
                          {"countdown", 10, 1.5f, "GET x4", 40},
                          {"countdown", 10, 9, "GET x2", 20},
                          {"reward_based_countdown", 1000, 3, "GET x7", 7000},
                          {"two_buttons", 70, 0, "+210", 210}}) {
        SCOPED_TRACE(c.type);
        Level game({.remote = {{"final_screen_get_x_button_type", c.type}}});
        game.Win(c.reward);
        game.Play(fmt::format("wait {}", c.hesitation));
        EXPECT_EQ(TextOf("Button_GetX"), c.caption);
        game.Play("tap Button_GetX\nad reward\nuntil Button_NextLevel 4\nwait 0.4");
        EXPECT_EQ(TextOf("Text_DiamondsNumber"), fmt::format("+{}", c.paid));
        // The raised sum is on the screen by now, but the saved balance must still be the old one;
        // it changes only after the tap on Button_NextLevel.
        EXPECT_EQ(Prefs().GetInt("Currency"), 1000);
        game.Play("tap Button_NextLevel\nwait 2.4");
        EXPECT_EQ(TextOf("GlobalDiamonds"), std::to_string(1000 + c.paid));
        ExpectAtStart(game, 2, 1000 + c.paid);

        const std::vector<std::string> events = game.Events();
        // The click is logged with the plain reward and the increase with the multiplied one, for
        // example 250 and then 750.
        EXPECT_THAT(events, Contains(fmt::format(R"(Increase Reward Clicked {{"level":1,"score":{}}})", c.reward)));
        EXPECT_THAT(events, Contains(fmt::format(R"(Reward Increased {{"level":1,"score":{}}})", c.paid)));
        // The type is a plain C string, so one side is made a std::string to compare the text and
        // not the pointers.
        EXPECT_THAT(events,
                    Contains(HasSubstr("Unknown GetX")).Times(c.type == std::string("no_such_type") ? 1 : 0));
    }
}

TEST(LevelComplete, EveryOtherWayOnBanksThePlainRewardOnce) {
    struct Case {
        Start start;
        const char *before, *button;
    };
    const auto offering = [](const char* type) {
        return Start{.remote = {{"final_screen_get_x_button_type", type}}};
    };
    // Covers the ways on without a raised reward: declining, a video that is closed or fails,
    // offers with a plain button, and playing offline, with two cases on the standard screen.
    for (const Case& c : {Case{{}, "wait 1", "Button_NoThanks"},
                          {{}, "tap Button_GetX\nad close\nwait 3.5", "Button_NextLevel"},
                          {{}, "ad fail\ntap Button_GetX\nwait 3.5", "Button_NextLevel"},
                          {offering("two_buttons"), "", "Button_NoThanks"},
                          {offering("next"), "", "Button_Next"},
                          {{.offline = true}, "", "Button_NextLevel"},
                          {{.standardScreen = true}, "wait 0.3", "Button_NoThanks"},
                          {{.offline = true, .standardScreen = true}, "", "Button_NextLevel"}}) {
        SCOPED_TRACE(fmt::format("{} after \"{}\"", c.button, c.before));
        Level game(c.start);
        game.Win(30);
        game.Play(c.before);
        // Two whole taps within one tick, and a third a little later.
        const Vec2 pixel = sight::CentreOf(*sight::FindActive(c.button).at(0));
        const Vec2 size = Use<Screen>().Size();
        // Taps take fractions of the window with y running the other way. In a window of 540 by
        // 1080 the pixel (135, 270) becomes (0.25, 0.75).
        const Vec2 place{pixel.x / size.x, 1 - pixel.y / size.y};
        game.DoubleTap(place);
        game.Play(fmt::format("down {} {}\nup", place.x, place.y));
        // Three taps on the button must count as one: 1000 + 30 = 1030 at level 2. Paying twice
        // would leave 1060, and advancing twice would leave level 3.
        ExpectAtStart(game, 2, 1030);
        EXPECT_THAT(game.Events(), Not(Contains(HasSubstr("Reward Increased"))));
    }
}

TEST(LevelComplete, AHugeRewardSaturatesOnBothScreens) {
    for (const bool standard : {false, true}) {
        Level game({.standardScreen = standard});
        // Three times this reward is 4.5 billion, more than an int can hold, so the product has to
        // stop at 2147483647. Adding it to the 1000 already owned has to stop there as well.
        game.Win(1'500'000'000);
        game.Play("tap Button_GetX\nad reward\nuntil Button_NextLevel 4\nwait 0.4");
        EXPECT_EQ(TextOf("Text_DiamondsNumber"), "+2147483647");
        game.Play("tap Button_NextLevel");
        ExpectAtStart(game, 2, INT32_MAX);
    }
}

TEST(LevelComplete, TheStandardScreenTriplesAndThreeKeysOpenTheChestRoom) {
    Level game({.preferences = {{"ChestRoomKeys", 3}}, .standardScreen = true});
    game.Win(20);
    EXPECT_EQ(TextOf("Button_GetX"), "GET x3");
    game.Play("tap Button_GetX\nad reward\nwait 2\ntap Button_NextLevel\nuntil ChestRoomScreen 6");
    // The tripled reward is banked before the chest room opens: 1000 + 3 x 20 = 1060, with the
    // level already moved on to 2.
    game.Play("expect Currency == 1060\nexpect Level == 2");
}

TEST(LevelComplete, RestartAsksFirstAndPaysNothing) {
    Level game;
    game.Win(30);
    // Answering No has to close the question and leave the result screen usable, since the same
    // button is tapped again below. That both restarts are asked for but only one is logged shows
    // that the event belongs to the answer Yes.
    game.Play("tap FinalScreenSimple/Button_Restart\nwait 0.5\ntap Button_Continue_No\nuntil !PauseScreen 1");
    EXPECT_THAT(game.Events(), Not(Contains(HasSubstr("Level Restarted"))));
    game.Play("tap FinalScreenSimple/Button_Restart\nwait 0.5\ntap Button_Continue_Yes");
    ExpectAtStart(game, 1, 1000);
    EXPECT_THAT(game.Events(), Contains(R"(Level Restarted {"level":1})"));
}

TEST(LevelComplete, TheMissionPageEndsAWorldWhenItIsSwitchedOn) {
    struct Case {
        int level, vipOption;
        bool enabled, shown;
    };
    // With option 0 the page comes after level 7 and not after 6, and with option 2 it comes after
    // 6. The first case shows that level 7 is not enough while the page is switched off.
    for (const Case& c : {Case{7, 0, false, false}, {6, 0, true, false}, {7, 0, true, true}, {6, 2, true, true}}) {
        Level game({.level = c.level,
                    .remote = {{"location_finished_screen_enabled", c.enabled ? "true" : "false"},
                               {"vip_screen_option_index", c.vipOption}}});
        game.Win(40);
        ASSERT_EQ(Shown("FinalScreenMissionComplete"), c.shown) << c.level;
        // Just one of the two pages may be up, so this must be the opposite of the line above.
        ASSERT_NE(Shown("FinalScreenSimple"), c.shown);
        if (!c.shown) continue;

        game.Play("wait 1.5");
        const float filled = FindOn<Image>("PercentResultFilling")->fillAmount;
        // The text is the filled share as a rounded percentage: a fill of 0.146 would read 15.
        EXPECT_EQ(TextOf("TextProgress"), std::to_string(std::lround(filled * 100)));
        EXPECT_TRUE(Shown("Button_RestartForVideo"));
        game.Play("tap Button_NoThanks\nuntil !FinalScreen\nexpect Currency == 1040");
        // Finishing level 7 raises this number to 2. After level 6 it stays at 1 although the page
        // was shown, so showing the page is not what raises it.
        EXPECT_EQ(Prefs().GetInt("NumberCrystalLevel", 1), c.level == 7 ? 2 : 1);
    }
}

TEST(Stars, BeginAtNoneAndLightByTheShareOfCubesCut) {
    Level game({.preferences = {{"ResultLevelStars", 3}}});
    auto& info = *FindOn<LevelProgressSliderInfo>("ProgressSlider");
    Slider& slider = *info.Owner().Get<Slider>();
    EXPECT_GT(slider.maxValue, 0);
    // The 3 stored by an earlier result must be cleared once a new level has begun.
    EXPECT_EQ(ResultStarsWrapper::GetResultLevelStars(), 0);

    // A maximum of 1000 turns the cut values into tenths of a percent: 99 is 9.9% and lights
    // nothing, 100 is exactly 10% and lights the first star, and 659 still counts as one. The
    // values rise as they would in play.
    slider.maxValue = 1000;
    for (const auto& [cut, stars] : {std::pair{99, 0}, {100, 1}, {659, 1}, {820, 3}}) {
        info.SetCurrentValue(cut);
        EXPECT_EQ(ResultStarsWrapper::GetResultLevelStars(), stars) << cut;
    }
    EXPECT_EQ(info.secondStar->sprite, "star_empty");  // jumped over

    // Set by hand, so the pictures below depend on the stored result alone and not on the slider:
    // two lit stars and an empty one.
    ResultStarsWrapper::SetResultLevelStars(2);
    game.Win(10);
    std::vector<std::string> pictures;
    for (const auto& star : FindAllByType<ResultStarsInfo>())
        pictures.push_back(star->Owner().Get<Image>()->sprite);
    EXPECT_THAT(pictures, ElementsAre("star", "star", "star_empty"));
}

TEST(FailScreen, TheRingRevivesEvenBeforeTheButtonHasComeIn) {
    Level game;
    game.Play("hold 0.1\nwait 1");
    Control::Instance->Fail();
    // The closing step allows no waiting time, so Button_Continue_Active must still be absent when
    // the ring itself is tapped.
    game.Play("until FailScreen/Button_Continue 3\nwait 0.2\nuntil !Button_Continue_Active 0");
    game.Play("tap FailScreen/Button_Continue\nad reward\nuntil !FailScreen 1");
    EXPECT_FALSE(Control::Instance->Failed());
}

TEST(FailScreen, OnlyAWatchedVideoRevivesAndTheScreenComesBackWhole) {
    Level game;
    game.Lose();
    // Neither the closed video nor the failed one may revive the player. Both taps are logged all
    // the same, hence the two clicks expected below.
    game.Play("tap Button_Continue_Active\nad close\nwait 0.5\nad fail\ntap Button_Continue_Active\nwait 0.5");
    EXPECT_TRUE(Control::Instance->Failed());
    EXPECT_THAT(game.Events(), Contains("Button respawn Clicked").Times(2));

    // The level is lost again at the end of each round, so the second button is tried on a fail
    // screen that has already been used once.
    for (const std::string button : {"Button_Continue_Active", "FailScreen/Button_Continue"}) {
        game.Play("tap " + button + "\nad reward\nuntil !FailScreen 1\nuntil ProgressSlider 1\nwait 1");
        EXPECT_TRUE(Control::Instance->CanStartBlade());
        EXPECT_THAT(game.Events(),
                    Contains(HasSubstr(R"(Player Respawn {"eventParams":["price","1000"])")).Times(1));
        game.Lose();
        // Lose has already waited 1.2, yet the ring must still be over 0.7 full. A timer that
        // carried on from the previous showing would have less left.
        EXPECT_GT(FindByType<FailScreen>()->_timerImage->fillAmount, 0.7f);
    }
    game.Play("tap Button_NoThanks");
    // The balance is still 1000, so the two revivals have not been taken from it.
    ExpectAtStart(game, 1, 1000);
}

TEST(FailScreen, LeavesOnlyAnotherTryWhenTimeIsUpOrThereIsNoVideo) {
    for (const bool offline : {false, true}) {
        Level game({.offline = offline});
        game.Lose();
        // Offline the button for another try is there as soon as the screen has come in. Online it
        // must still be hidden, and the script below gives the countdown up to 6 to bring it.
        EXPECT_EQ(Shown("Button_TapToTryAgain"), offline);
        game.Play("until Button_TapToTryAgain 6\nwait 0.3");
        EXPECT_FALSE(Shown("Button_Continue_Active"));
        game.Play("tap Button_TapToTryAgain");
        ExpectAtStart(game, 1, 1000);
    }
}

TEST(PauseScreen, HoldsTheLevelUntilContinue) {
    Level game;
    // The second round shows that pausing works again after a continue. Events is emptied in each
    // round, so one pause event is expected both times.
    for (int round = 0; round < 2; ++round) {
        game.Play("hold 0.3\nwait 0.1\ntap Button_Pause");
        const Vec3 inTheAir = Control::Instance->Owner().Position();
        game.Play("wait 1\ntap PauseScreen/Button_Continue");
        // The comparison is exact and is made straight after the tap on Continue, so neither the
        // wait nor the tap may move the blade at all. The check after 3 more then shows that it
        // really flies on.
        EXPECT_EQ(Control::Instance->Owner().Position(), inTheAir);
        game.Play("until !PauseScreen 1\nwait 3");
        EXPECT_GT(Control::Instance->Owner().Position().x, inTheAir.x + 1);
        EXPECT_THAT(game.Events(), Contains(R"(Level Paused {"level":1})").Times(1));
    }
    game.Play("tap Button_Pause\nwait 0.5\ntap PauseScreen/Button_Restart");
    ExpectAtStart(game, 1, 1000);
    EXPECT_THAT(game.Events(), Contains(R"(Level Restarted {"level":1})").Times(1));
    // A level started after a restart from the pause screen must run, so the pause may not outlast
    // the screen that set it.
    game.Play("bot start\nhold 0.3\nuntil GameScreen 1");
}

TEST(ResultScreens, FitAndCanBeTappedInEveryLanguageAndShape) {
    for (const char* language : {"English", "Russian", "Spanish", "German", "French", "Italian", "Portuguese",
                                 "ChineseSimplified", "Japanese", "Korean", "Thai"}) {
        for (const glm::ivec2& size : {glm::ivec2(540, 1080), {450, 1050}, {810, 1080}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", language, size.x, size.y));
            // The narrow shape plays level 7 so that the mission page is covered as well; the
            // other two play level 1 and get the simple page.
            const bool missionPage = size.x == 450;
            Level game({.level = missionPage ? 7 : 1,
                        .remote = {{"location_finished_screen_enabled", "true"}},
                        .language = language,
                        .size = size});
            FindByType<ScreenNote>()->SetRescuedNote();
            game.Play("wait 0.4\nlabels\ntap Button_Pause\nwait 0.5\nlabels");
            game.Play("tap PauseScreen/Button_Continue\nwait 0.5");
            game.Lose();
            game.Play("labels\ntap Button_Continue_Active\nad reward\nwait 1");
            // Lost a second time on purpose: the first fail screen is left by a video and this one
            // is kept until its time is up, which brings the button for another try. The win then
            // needs a new level.
            game.Lose();
            game.Play("until Button_TapToTryAgain\nwait 0.5\nlabels");
            game.Play("tap Button_TapToTryAgain\nbot start\nhold 0.05\nwait 1");
            game.Win(1200);
            game.Play("wait 1.5\nlabels");
            game.Play("tap Button_GetX\nad reward\nwait 3.5\nlabels");
            if (!missionPage) game.Play("tap FinalScreenSimple/Button_Restart\nwait 0.5\nlabels");
        }
    }
}

TEST(SprintBar, MarksThePresentLevelAlsoPastTheListedSprints) {
    struct Case {
        int level, sprint;
        const char *markers, *world;  // passed, current or future; a capital is the shop's
    };
    // A sprint spans seven levels, so level 76 gives 75 / 7 = 10 with remainder 5: sprint 10,
    // sixth marker. Level 7 is still the last marker of sprint 0, and level 57 is the first of
    // sprint 8.
    for (const Case& c : {Case{1, 0, "cffffff", "world_meadow"},
                          {7, 0, "ppppppc", "world_meadow"},
                          {10, 1, "ppcfFff", "world_canyon"},
                          {57, 8, "cfffFff", "world_snow"},
                          {76, 10, "ppppPcf", "world_snow"}}) {
        SessionOptions options{.preferences = {{"Level", c.level}}};
        Session session(options);
        RunScript(session, "bot start");
        const auto& bar = *FindByType<WorldsProgressBar>();
        std::string markers;
        for (const Ref<Object>& marker : bar.SlidersList) {
            const auto on = [&](const char* state) { return marker->FindChild(state)->ActiveSelf(); };
            // The three states exclude each other. Without this check, the choice of letter below
            // would hide a marker that shows two states, or none.
            ASSERT_EQ(on("LevelPassed") + on("CurrentLevel") + on("FeatureLevel"), 1);
            const char* letters = marker->Name().starts_with("Shop") ? "PCF" : "pcf";
            markers += letters[on("LevelPassed") ? 0 : on("CurrentLevel") ? 1 : 2];
        }
        EXPECT_EQ(markers, c.markers) << c.level;
        EXPECT_EQ(bar._firstImage->sprite, c.world);
        EXPECT_EQ(Prefs().GetInt("Sprint"), c.sprint);
    }
}

TEST(SprintBar, FindsThePresentSprintWhenTheStoredOneIsNonsense) {
    constexpr int kLeast = std::numeric_limits<int>::min();
    struct Case {
        int sprint, count;
    };
    // Negating the least int or subtracting from it overflows, so both fields are tried with it.
    // The last case has the right sprint but a useless count.
    for (const Case& c : {Case{kLeast, kLeast}, {kLeast, -7}, {-7, kLeast}, {0, kLeast}, {1, kLeast}}) {
        SCOPED_TRACE(fmt::format("Sprint {}, SprintCount {}", c.sprint, c.count));
        SessionOptions options{.preferences = {{"Level", 10}, {"Sprint", c.sprint}, {"SprintCount", c.count}}};
        Session session(options);
        RunScript(session, "bot start");
        std::string markers;
        for (const Ref<Object>& marker : FindByType<WorldsProgressBar>()->SlidersList) {
            const auto on = [&](const char* state) { return marker->FindChild(state)->ActiveSelf(); };
            const char* letters = marker->Name().starts_with("Shop") ? "PCF" : "pcf";
            markers += letters[on("LevelPassed") ? 0 : on("CurrentLevel") ? 1 : 2];
        }
        // The same bar and sprint as for level 10 in the test above: whatever was stored, they
        // must follow from the level, 9 / 7 = 1 with remainder 2, which is the third marker.
        EXPECT_EQ(markers, "ppcfFff");
        EXPECT_EQ(Prefs().GetInt("Sprint"), 1);
    }
}

}  // namespace
}  // namespace bv
