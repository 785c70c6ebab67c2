/*
 * Checks when ads may show, when the caller's callback runs, and what pausing and analytics do
 * meanwhile. AdsGame adds to the running services the few objects that the gate needs from a
 * level: a canvas with the banner strip, a pop-up and the gate itself. Tests ask for ads through
 * the gate, which applies level and pattern, or through the ads manager directly, and then act as
 * the player through the viewer by closing, clicking or failing an ad. The completion counter and
 * the analytics taken afterwards show the outcome.
 */
#include <gmock/gmock.h>

#include "content/scenes/services.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "platform/backends/house_ads.h"
#include "services/ads/dravo_ads_manager.h"
#include "support/test_game.h"

namespace bv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The services, and what the gate needs of a level scene.
class AdsGame : public TestGame {
public:
    explicit AdsGame(int level = 2, const TextRecord& remote = {}, PlatformOptions options = TestOptions())
        : TestGame({{"Level", level}}, remote, std::move(options)) {
        // The strip is created under the canvas first and then looked up by name.
        canvas = AddRoot("Canvas").Add<Canvas>();
        AddBannerStrip(canvas->Owner());
        strip = canvas->Owner().FindChild("AdsBackground");
        popUp = AddRoot("PopUp").SetActive(false);
        gate = AddAdGate(AddRoot("Gate"));
        // While an object in this list is active, the gate refuses interstitials. The pop-up
        // starts inactive so that it blocks nothing by default.
        gate->_checkObjects = {popUp};
        // Gives the ads a second to load, because several tests show one straight away.
        Wait(1);
    }

    // The callback holds a pointer to this game, so it must not be run after the game has gone.
    Action Count() {
        return [this] { ++completions; };
    }

    /// A letter for each chance, that many seconds apart: S shows, - does not.
    std::string Chances(int count, float seconds = 0) {
        std::string pattern;
        for (int i = 0; i < count; ++i) {
            pattern += gate->CanShowInterstitial() ? 'S' : '-';
            Wait(seconds);
        }
        return pattern;
    }

    // Initialised after the TestGame base, which has to have created the manager by then, and
    // before the constructor's body runs.
    AdsManager& ads = *FindOn<AdsManager>("AdsManager");
    HouseAds& viewer = HouseAds::Current();
    Ref<DravoAdsManager> gate;
    Ref<Canvas> canvas;
    Ref<Object> strip, popUp;
    int completions = 0;
};

// Shows the first number of chances, then skips the second number, and repeats. The values are
// texts, as in the remote configuration.
TextRecord Pattern(const char* show, const char* skip, const char* seconds = "0") {
    return {{"inter_ad_show_amount", show}, {"inter_ad_skip_amount", skip}, {"inter_ad_freq_seconds", seconds}};
}

TEST(AdGate, FollowsTheLevelAndTheRemotePattern) {
    struct Case {
        int level;
        TextRecord remote;
        std::string expected;
    };
    // With 1 shown and 2 skipped the result is S--S--. With nothing to skip, even 100 seconds hold
    // nothing back. In the row with 3 seconds, chances come 2.5 seconds apart, so the one right
    // after each S is too early, and the longer gap also holds the skipped turn. The largest
    // counts, whose sum exceeds a 32-bit int, and a negative skip still let ads show.
    for (const auto& [level, remote, expected] : {
             Case{1, {}, "------"},
             {2, {}, "SSSSSS"},
             {2, Pattern("1", "2"), "S--S--"},
             {2, Pattern("0", "1"), "------"},
             {2, Pattern("1", "0", "100"), "SSSSSS"},
             {2, Pattern("2", "1", "3"), "-S-S---S"},
             {2, Pattern("2147483647", "2147483647"), "SSS"},
             {2, Pattern("0", "-1"), "SSS"},
         }) {
        AdsGame game(level, remote);
        EXPECT_EQ(game.Chances(static_cast<int>(expected.size()), 2.5f), expected);
    }
}

TEST(AdGate, ARefusalCompletesAtOnceAndUsesNoTurn) {
    // One shown and five skipped makes a lost turn visible: had a refusal used one, the chances at
    // the end would read "--" and not "S-".
    AdsGame game(2, Pattern("1", "5"));
    game.popUp->SetActive(true);
    game.gate->ShowInterstitial("level_win", game.Count());
    game.popUp->SetActive(false);
    game.gate->_interstitialOptions->SetDisableInterstitial(true);
    game.gate->ShowInterstitial("level_win", game.Count());
    game.gate->_interstitialOptions->SetDisableInterstitial(false);
    // No tick has passed since the requests, so both callbacks ran inside the calls.
    EXPECT_EQ(game.completions, 2);
    EXPECT_EQ(game.Chances(2), "S-");
}

TEST(AdGate, TheBannerAndItsStripShowFromTheirLevelOn) {
    AdsGame game(2, {{"banner_start_level", "3"}});
    // Ticks once and also checks that the strip and the banner agree, so each use below tests
    // both.
    const auto shown = [&] {
        game.Tick();
        EXPECT_EQ(game.strip->ActiveSelf(), game.viewer.BannerShown());
        return game.viewer.BannerShown();
    };
    game.gate->ShowBanner();
    EXPECT_FALSE(shown());
    // Moves from level 2 to 3, the first level with a banner.
    game.State().SetNextLevel();
    game.gate->ShowBanner();
    game.gate->HideBanner();  // before it has loaded
    EXPECT_FALSE(shown());
    game.gate->DisplayBanner();
    EXPECT_TRUE(shown());
    const Rect area = RectOf(*game.strip).WorldArea();
    EXPECT_NEAR(Distance(game.canvas->ToPixels(area.min), Vec2(0)), 0, 0.01);
    // The strip has to cover the full width of 540 pixels and a height of 51 units scaled by the
    // screen's density.
    EXPECT_NEAR(Distance(game.canvas->ToPixels(area.max), Vec2(540, 51 * Use<Screen>().Density())), 0, 0.01);
    game.viewer.ClickBanner();
    EXPECT_THAT(game.TakeAnalytics(), ElementsAre("Banner Clicked"));
}

TEST(Interstitial, CompletesWhenItOpensPausesUntilClosedAndTheNextTakesAMinute) {
    AdsGame game;
    // Replaced by the next request before a tick has passed, so its callback must never run.
    game.gate->ShowInterstitial("level_win", [] { ADD_FAILURE() << "the second request replaces the first"; });
    game.gate->ShowInterstitial("level_win", game.Count());
    game.Wait(5);
    // Counted while the ad is still open: completion comes with the opening, and closing adds
    // nothing further down.
    EXPECT_EQ(game.completions, 1);
    EXPECT_TRUE(game.ads.IsShowingInterstitialAd() && Engine::Current().Paused());
    EXPECT_THAT(game.TakeAnalytics(), ElementsAre("Interstitial Shown", "Interstitial Shown 1"));

    game.viewer.CloseCard();
    EXPECT_FALSE(game.ads.IsShowingInterstitialAd() || Engine::Current().Paused());
    // The chances fall 0, 31 and 62 seconds after the close, so just the third lies beyond a
    // minute.
    EXPECT_EQ(game.Chances(3, 31), "--S");
    EXPECT_EQ(game.completions, 1);
}

TEST(Interstitial, AClickEndsTheShowingButNotThePause) {
    AdsGame game;
    game.ads.ShowInterstitial("level_win", game.Count());
    game.Tick();
    game.viewer.ClickCard();
    // The click takes the player out of the game: the showing is over, but the game has no focus.
    EXPECT_FALSE(game.ads.IsShowingInterstitialAd() || Engine::Current().HasFocus());
    EXPECT_THAT(game.TakeAnalytics(), Contains("Interstitial Clicked"));
}

TEST(Interstitial, CompletesOnceWhenItFailsOrNoneIsReady) {
    AdsGame game;
    game.viewer.FailNextShow();
    game.ads.ShowInterstitial("level_win", game.Count());
    game.Wait(1);
    EXPECT_EQ(game.completions, 1);
    game.ads.ShowInterstitial("level_win", game.Count());
    // No ad is ready after the failure, so this callback runs inside the call, without a wait.
    EXPECT_EQ(game.completions, 2);
    EXPECT_FALSE(Engine::Current().Paused());
    EXPECT_THAT(game.TakeAnalytics(), IsEmpty());
}

TEST(Rewarded, PaysAtTheCloseAfterAnalyticsOrInReverseBeforeThem) {
    for (const bool reverse : {false, true}) {
        AdsGame game;
        // The placeholder tells a callback that has not run from one that ran when nothing had
        // been sent.
        std::vector<std::string> sentBefore{"never ran"};
        const auto show = reverse ? &AdsManager::ShowRewardedReverse : &AdsManager::ShowRewarded;
        (game.ads.*show)("skin", [&] { sentBefore = game.TakeAnalytics(); });
        game.Wait(10);
        EXPECT_THAT(sentBefore, ElementsAre("never ran"));
        game.viewer.CloseCard();
        // The callback takes the events sent so far. In the normal order both are there already;
        // in reverse it finds none, and they are left for the next line.
        EXPECT_EQ(sentBefore.size(), reverse ? 0 : 2);
        EXPECT_EQ(game.TakeAnalytics().size(), reverse ? 2 : 0);
    }
}

TEST(Rewarded, PaysNothingWhenClosedEarlyOrFailed) {
    AdsGame game;
    // The first video's end must not count for the second.
    for (int video = 0; video < 2; ++video) {
        game.ads.ShowRewarded("skin", game.Count());
        // Each video stops 0.1 seconds short of its end, so neither has earned the reward.
        game.Wait(HouseAds::kVideoSeconds - 0.1f);
        game.viewer.CloseCard();
    }
    game.viewer.FailNextShow();
    game.ads.ShowRewarded("skin", game.Count());
    game.Wait(5);
    EXPECT_EQ(game.completions, 0);
    EXPECT_FALSE(Engine::Current().Paused());
    EXPECT_THAT(game.TakeAnalytics(), IsEmpty());

    game.ads.ShowRewarded("skin", game.Count());
    game.WatchAd();
    // Exactly one: the full video pays, and none of the earlier callbacks runs late.
    EXPECT_EQ(game.completions, 1);
}

TEST(Rewarded, RestartsTheLevelAndTheServicesOutliveIt) {
    AdsGame game(4);
    game.gate->Owner().Add<CustomReloadScene>().ReloadSceneForRewarded();
    game.WatchAd();
    game.Tick();
    // The gate belonged to the old level, so its reference is empty after the reload.
    EXPECT_FALSE(game.gate);
    EXPECT_THAT(game.TakeAnalytics(), ElementsAre(R"(Rewarded Restart Clicked {"level":4})", "Rewarded Shown",
                                                  "Rewarded Shown 1", R"(Rewarded Level Restarted {"level":4})"));
    for (const char* name : {"AnalyticsManager", "AdsManager", "RemoteConfig", "InterstitialSkipController"}) {
        EXPECT_TRUE(FindByName(name)) << name;
    }
}

TEST(Ads, OfflineNoneLoadsAndWithoutAdsEachCompletesAtOnce) {
    for (const bool noAds : {false, true}) {
        // These options do not start from TestOptions, so its virtual date has to be passed on by
        // hand.
        AdsGame game(2, {}, {.offline = true, .noAds = noAds, .virtualDate = TestOptions().virtualDate});
        EXPECT_EQ(game.ads.RewardedIsLoaded(), noAds);
        EXPECT_EQ(game.ads.InterstitialIsLoaded(), noAds);
        game.gate->ShowBanner();
        game.gate->ShowInterstitial("level_win", game.Count());
        game.ads.ShowRewarded("skin", game.Count());
        game.ads.ShowRewardedReverse("skin", nullptr);
        game.Wait(1);
        // Without ads both callbacks run, the reward included. Offline, the interstitial still
        // completes so the game can go on, but no reward is paid. The null callback above has to
        // be tolerated in both cases.
        EXPECT_EQ(game.completions, noAds ? 2 : 1);
        EXPECT_FALSE(game.viewer.BannerShown() || game.viewer.OpenCard());
        EXPECT_THAT(game.TakeAnalytics(), IsEmpty());
    }
}

}  // namespace
}  // namespace bv
