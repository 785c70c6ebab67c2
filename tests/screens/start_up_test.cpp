/*
 * Plays the game from its first tick through text scripts and checks the screens, stored
 * preferences, ads and analytics that result. Launch builds a session on a data directory of its
 * own; a test plays a script, or calls the screens manager and the input directly where it needs
 * finer timing, and then looks at what has changed. Event counts and the state of consent are read
 * back from files in that directory, so each Launch starts counting from nothing.
 */
#include <gmock/gmock.h>

#include "content/scenes/loading_scene.h"
#include "content/scenes/screen_scene.h"
#include "engine/audio/audio.h"
#include "engine/core/text.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "platform/backends/network.h"
#include "platform/storage/preferences.h"
#include "playtest/ads.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/sight.h"
#include "screens/framework/screens_manager.h"
#include "support/scoped_variable.h"
#include "support/test_game.h"

namespace bv {
namespace {

// Consent is already stored, so a game started with these values goes to the start screen without
// the consent window.
const Preferences::Values kReturning{{"GDPRSigned", 1}};

/// The real game from its first tick, with a look at what it has reported and logged.
class Launch : private TempDirectory, public Session {
public:
    // The directory is the first base, so it is constructed before the session's options name it
    // and destroyed after the session that writes into it.
    explicit Launch(Preferences::Values preferences = {}, Preferences::Values remote = {},
                    std::string language = "English")
        : Session(Options(File(), std::move(preferences), std::move(remote), std::move(language))) {}
    // Runs while the Session base is still alive. A test whose own checks pass still fails here if
    // the game has left an error behind.
    ~Launch() { EXPECT_THAT(Errors(), testing::IsEmpty()); }

    void Play(std::string_view script) { RunScript(*this, script); }
    // Counts the product backend's lines alone, because one event may be written once for each
    // backend. The event name is matched with its quotes, so "RateUs No" cannot match a longer
    // name that begins the same way. The parameter is matched as a bare piece of text anywhere in
    // the line.
    int Sent(const std::string& event, const std::string& parameter = "") const {
        return Lines("analytics.jsonl", {"\"product\"", '"' + event + '"', parameter});
    }
    bool AdsHaveConsent() const { return Lines("log.txt", {"consent is given"}) > 0; }

private:
    // Static, because it prepares the argument of the Session base before that base exists.
    static SessionOptions Options(std::filesystem::path directory, Preferences::Values preferences,
                                  Preferences::Values remote, std::string language) {
        SessionOptions options{.preferences = std::move(preferences), .remote = std::move(remote)};
        // The whole platform block is assigned first; placed after the next two lines, it would
        // overwrite the directory and the language.
        options.game.platform = TestOptions();
        options.game.platform.dataDirectory = std::move(directory);
        options.game.platform.language = std::move(language);
        return options;
    }

    // Counts the lines that contain all the words, in any order and with case respected. The file
    // is read again on each call, so the result covers what has been written up to then.
    int Lines(std::string_view file, const std::vector<std::string>& words) const {
        return static_cast<int>(std::ranges::count_if(Split(FileText(file), '\n'), [&](const std::string& line) {
            return std::ranges::all_of(words, [&](const auto& word) { return line.find(word) != line.npos; });
        }));
    }
};

TEST(StartUp, EveryWayToStartAsksForConsentOnceAndLoadsOneLevel) {
    using Options = LoadingOptions;
    // Three builds of the loading scene, each run for a new and a returning player, make six
    // launches.
    for (const Options& options : {Options{},
                                   {.consent = Options::Consent::BeforeTheBar, .unevenBar = true},
                                   {.loader = Options::Loader::Plain}}) {
        for (const bool returning : {false, true}) {
            Launch game(returning ? kReturning : Preferences::Values{});
            // The scene is redefined before the first script runs, so the game loads this variant.
            // The lambda refers to the loop's options, which outlive the game declared inside the
            // loop.
            Use<Scenes>().Define("loading", [&](Scene& scene) { BuildLoadingScene(scene, options); });
            if (!returning) {
                // The three extra seconds give a level time to load by mistake; none may appear
                // while the question is unanswered.
                game.Play("until Button_Play\nwait 3");
                EXPECT_FALSE(FindByName("GameManager") || game.AdsHaveConsent());
                // The position is taken once, before the first tap, because the button may no
                // longer be there to look up for the second. The second tap follows with no wait,
                // as from an impatient player, and must not answer or load again.
                const Vec2 button = sight::CentreOf(*FindByName("Button_Play"));
                for (int tap = 0; tap < 2; ++tap) {
                    Use<Input>().Press(button);
                    Use<Input>().Release();
                }
            }
            game.Play("until StartScreen 3\nuntil !LoadingCanvas 1\nexpect GDPRSigned == 1");
            // Two would mean that the double tap, or the bar and the button together, had loaded
            // the level twice.
            EXPECT_EQ(FindAllByName("GameManager").size(), 1u);
            EXPECT_TRUE(game.AdsHaveConsent());
            for (const char* event : {"First Launch", "Consent Window Shown", "Consent Received"}) {
                EXPECT_EQ(game.Sent(event), returning ? 0 : 1) << event;
            }
        }
    }
}

TEST(StartUp, WhoIsNotAskedPlaysWithoutHavingConsented) {
    struct Case {
        const char* language;
        Preferences::Values remote;
    };
    // Either the language or the remote switch is enough to skip the window. In both cases the
    // stored answer stays 0 and the ads get no consent: not being asked does not count as
    // agreeing.
    for (const auto& [language, remote] :
         {Case{"ChineseSimplified", {}}, {"English", {{"show_gdpr_consent_form", "false"}}}}) {
        Launch game({}, remote, language);
        game.Play("until StartScreen 3\nexpect GDPRSigned == 0");
        EXPECT_FALSE(game.AdsHaveConsent());
        EXPECT_EQ(game.Sent("First Launch"), 1);
        EXPECT_EQ(game.Sent("Consent Window Shown"), 0);
    }
}

TEST(StartUp, OnlyTheLinkOfTheTermsOpensThePolicy) {
    Launch game;
    // This tap goes to the text as a whole and must open nothing; the link inside it is pressed
    // further down.
    game.Play("until Button_Play\nwait 1\ntap Text_Terms\nwait 0.5");
    EXPECT_FALSE(ads::SheetOpen());

    const RichLabel& terms = *FindOn<RichLabel>("Text_Terms");
    // The link's area is in the label's own coordinates, so its centre goes to world space first
    // and then, through the canvas, to the pixels that the input expects.
    const Vec3 link = terms.Owner().ToWorld({terms.Layout().links.at(0).area.Centre(), 0});
    Use<Input>().Press(terms.Owner().GetInParent<Canvas>()->ToPixels(link));
    Use<Input>().Release();
    game.Wait(0.5f);
    EXPECT_TRUE(ads::SheetOpen());
    EXPECT_EQ(game.Sent("Consent More Information"), 1);
}

TEST(Settings, ASwitchActsAtOnceAndOnlyALastingChangeIsReported) {
    Launch game(kReturning);
    game.Play("bot start\ntap Button_Settings\nwait 0.6");
    game.Play("tap Toggle_Sound\ntap Toggle_Sound");  // the second falls into the movement
    // The first tap has muted the sound at once. The second, made during the movement, is ignored;
    // had it counted, the volume would be back at 1.
    EXPECT_EQ(Use<Audio>().Volume(), 0);
    // The sound switch now rests at off for a second and is reported once. The haptic switch is
    // turned and turned back within 0.3 seconds, so it ends where it began and nothing is
    // reported.
    game.Play("wait 1\ntap Toggle_Haptic\nwait 0.3\ntap Toggle_Haptic\nwait 1");
    EXPECT_EQ(game.Sent("Sound Changed"), 1);
    EXPECT_EQ(game.Sent("Sound Changed", "off"), 1);
    EXPECT_EQ(game.Sent("Vibration Changed"), 0);

    // Closed in mid-swing, the switch still knows which way it was going.
    game.Play("tap Toggle_Sound");
    FindByName("Settings")->SetActive(false);
    game.Play("tap Button_Settings\nwait 0.6");
    // The interrupted tap was turning the sound on, and that holds after reopening. The next tap
    // therefore has to turn it off.
    EXPECT_EQ(Use<Audio>().Volume(), 1);
    game.Play("tap Toggle_Sound");
    EXPECT_EQ(Use<Audio>().Volume(), 0);
}

TEST(Rating, TheDialogMarksTheGameAsRatedOnlyOnYes) {
    Launch game(kReturning);
    // Ends with a line break so that the next command can be appended directly. It opens the
    // dialog by way of the settings, and is played twice in this test.
    const std::string open = "wait 0.6\ntap Button_Settings\nwait 0.6\ntap Button_Rate\nwait 0.6\n";
    game.Play("bot start\n" + open + "tap Button_NotNow\nuntil !RateUs 1\nexpect RateUsClicked == 0");
    game.Play(open + "tap Button_RateUs\nwait 0.5\nexpect RateUsClicked == 1");
    EXPECT_TRUE(ads::SheetOpen());
    EXPECT_EQ(game.Sent("RateUs No"), 1);
    EXPECT_EQ(game.Sent("RateUs Yes"), 1);
}

TEST(Rating, TheLevelCompleteScreenAsksWhenItIsDueAndNeverAgain) {
    Launch game({{"GDPRSigned", 1}, {"Level", 10}});
    game.Play("bot start");
    MorvenexScreensManager& screens = *FindByType<MorvenexScreensManager>();
    // Calling the screen directly leaves out playing the level, so the stored level of 10 alone
    // decides whether the question is due.
    screens.ShowFinalScreen();
    game.Play("expect RateUsClicked == 1");
    // The first sheet has to go, or the last check would find it and not a second one.
    ads::CloseSheet(game);
    screens.ShowFinalScreen();
    game.Wait(0.5f);
    EXPECT_FALSE(ads::SheetOpen());
}

TEST(Rating, ASlowReviewStillComesUpAfterTheDialogOrTheScreenThatAskedHasGone) {
    // Declared before the game, so the variable is set during start-up and restored after the game
    // has ended.
    const ScopedVariable build("FASTLANE_DISTRIBUTION", "true");
    Launch game({{"GDPRSigned", 1}, {"Level", 10}});
    game.Play("bot start");
    Use<Network>().review.delaySeconds = 1;
    // The review answers after one second and the script waits two, so the dialog has been left by
    // the time the sheet comes up.
    game.Play("tap Button_Settings\nwait 0.6\ntap Button_Rate\nwait 0.6\ntap Button_RateUs\nwait 2");
    EXPECT_TRUE(ads::SheetOpen());
    ads::CloseSheet(game);

    // Clears the mark left by the first review, so that the final screen asks again in the same
    // session.
    Prefs().SetInt("RateUsClicked", 0);
    MorvenexScreensManager& screens = *FindByType<MorvenexScreensManager>();
    screens.ShowFinalScreen();
    // Follows at once, so the screen that asked is already leaving during the second that the
    // review takes.
    screens.ShowStartScreen();
    game.Wait(2);
    EXPECT_TRUE(ads::SheetOpen());
    ads::CloseSheet(game);
}

TEST(GameScreen, RestartShowsAnInterstitialOnlyThroughTheGamesOwnLoader) {
    for (const auto loader : {ScreenOptions::Loader::Custom, ScreenOptions::Loader::Plain}) {
        Launch game({{"GDPRSigned", 1}, {"Level", 3}});
        Use<Scenes>().Define("ScreenScene", [&](Scene& scene) { BuildScreenScene(scene, {.loader = loader}); });
        game.Play("bot start\nhold 0.1\nwait 0.6");
        // The reference turns false once its object is destroyed, so the check below proves that
        // the old level went away and was not merely reset.
        const Ref<Object> level = FindByName("GameManager");
        game.Play("tap Button_Restart");
        if (loader == ScreenOptions::Loader::Custom) game.Play("ad close");
        game.Play("until StartScreen 2\nexpect Level == 3");
        EXPECT_FALSE(level || ads::Open());
        EXPECT_EQ(game.Sent("Level Restarted"), 1);
    }
}

TEST(GameScreen, TheStageBarIsSplitOnceAndFillsSegmentBySegment) {
    Launch game(kReturning);
    game.Play("bot start\nhold 0.1\nwait 0.5");
    MorvenexScreensManager& screens = *FindByType<MorvenexScreensManager>();
    screens.SetProgressBarCount(4);
    // The second count has to be ignored: the bar keeps its four segments.
    screens.SetProgressBarCount(2);
    screens.UpdateProggresBarValue(2.5f);
    std::vector<Vec2> segments;  // the place and the fill of each
    for (const Ref<Object>& segment : FindByName("ProgressBar")->Children()) {
        segments.emplace_back(segment->LocalPosition().x, segment->FindChild("Fill")->Get<Image>()->fillAmount);
    }
    // Four segments stand 110 apart around the middle, from -165 to 165. A value of 2.5 fills two
    // of them, half of the third and nothing of the fourth.
    EXPECT_THAT(segments, testing::ElementsAre(Vec2(-165, 1), Vec2(-55, 1), Vec2(55, 0.5f), Vec2(165, 0)));
}

TEST(ScreensManager, AScreenThatIsShownOnItsWayOutComesBackWhole) {
    Launch game(kReturning);
    game.Play("bot start");
    MorvenexScreensManager& screens = *FindByType<MorvenexScreensManager>();
    // The pauses catch the start screen at different points of its way out: at once, twice early
    // on, and after a full second.
    for (const float pause : {0.f, 0.1f, 0.25f, 1.f}) {
        screens.ShowGameScreen();
        game.Wait(pause);
        screens.ShowStartScreen();
        screens.ShowSettingsScreen();
        // The last tap works only if the screen has come back with a button that responds. It also
        // leaves the settings open for the next pass.
        game.Play("wait 1\nuntil !GameScreen 0\ntap Settings/Button_Close\nwait 0.5\ntap Button_Settings");
    }
}

TEST(ScreensManager, AScreenOnItsWayOutStillLeavesWhenAnotherIsHiddenMeanwhile) {
    Launch game(kReturning);
    game.Play("bot start");
    MorvenexScreensManager& screens = *FindByType<MorvenexScreensManager>();
    using Step = void (MorvenexScreensManager::*)();
    // First and second give the order of the calls, not fixed screens: the first row hides the
    // screen that was shown last, the other two the one shown first.
    const struct {
        Step showFirst, showSecond, hideFirst, hideSecond;
    } kOverlays[] = {
        {&MorvenexScreensManager::ShowSettingsScreen, &MorvenexScreensManager::ShowGDPRScreen,
         &MorvenexScreensManager::HideGDPRScreen, &MorvenexScreensManager::HideSettingsScreen},
        {&MorvenexScreensManager::ShowShopScreen, &MorvenexScreensManager::ShowSettingsScreen,
         &MorvenexScreensManager::HideShopScreen, &MorvenexScreensManager::HideSettingsScreen},
        {&MorvenexScreensManager::ShowPauseScreen, &MorvenexScreensManager::ShowRateUsScreen,
         &MorvenexScreensManager::HidePauseScreen, &MorvenexScreensManager::HideRateUsScreen},
    };
    for (const auto& overlays : kOverlays) {
        (screens.*overlays.showFirst)();
        (screens.*overlays.showSecond)();
        game.Wait(1);
        (screens.*overlays.hideFirst)();
        // Short enough that the first screen is still leaving when the second is told to go.
        game.Wait(0.1f);
        (screens.*overlays.hideSecond)();
        game.Wait(1);
        for (const Ref<Object>& screen : screens.ScreenObjects()) {
            EXPECT_EQ(screen->ActiveSelf(), screen->Name() == "StartScreen") << screen->Name();
        }
    }
    // The hold has to reach the game, which shows that no overlay is left in the way of touches.
    game.Play("hold 0.3\nuntil GameScreen 1");
}

TEST(ScreensManager, TheBalanceOutlivesAShopThatAnotherScreenPushesAway) {
    Launch game(kReturning);
    game.Play("bot start\ntap Button_Shop\nwait 0.5");
    // The shop is replaced without being closed, so it gets no chance to hand the balance back
    // through its own button.
    FindByType<MorvenexScreensManager>()->ShowStartScreen();
    game.Wait(0.5f);
    EXPECT_TRUE(FindByTag("GlobalDiamonds"));
}

}  // namespace
}  // namespace bv
