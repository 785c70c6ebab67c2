/*
 * Runs the real game with its ads switched on and checks what is laid over it: ad cards, the
 * banner, the review and browser sheets. The tests call the services directly, then act as the
 * player by tapping, by ad commands in a script or by closing the sheet. Rewards are counted in a
 * callback, and the texts are measured in each listed language with a new game.
 */
#include <gmock/gmock.h>

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "platform/backends/network.h"
#include "platform/backends/sheets.h"
#include "playtest/ads.h"
#include "playtest/report.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/sight.h"
#include "services/ads/ads_manager.h"

namespace bv {
namespace {

/// The real game, with the ads started whether or not consent has been settled.
class OverlayGame : public Session {
public:
    explicit OverlayGame(std::string language = "English") : Session(Options(std::move(language))) {
        Tick();
        // Comes after a tick and is followed by three more, so that the manager has had time to
        // start before it is asked to load an interstitial.
        FindByName("InitObject")->FindChild("AdsManager")->SetActive(true);
        Tick(3);
        Ads().LoadInterstitial();
        Tick();
    }
    ~OverlayGame() { EXPECT_THAT(Errors(), testing::IsEmpty()); }

    static AdsManager& Ads() { return *FindOn<AdsManager>("AdsManager"); }

    void ExpectReadable() {
        Wait(0.8f);
        for (const Ref<TextGraphic>& label : sight::Labels()) {
            // The game's own labels are on screen too, and only those in the overlay scene are
            // judged here.
            if (&label->Owner().InScene() != &Use<Scenes>().Overlay()) continue;
            EXPECT_TRUE(label->Layout().fits && label->Layout().missingGlyphs == 0) << label->text;
        }
    }

private:
    static SessionOptions Options(std::string language) {
        SessionOptions options;
        options.game.platform.language = std::move(language);
        return options;
    }
};

TEST(Overlay, AVideoPaysOnlyWhenItsCountdownHasRun) {
    OverlayGame game;
    int rewards = 0;
    game.Ads().ShowRewarded("skin", [&] { ++rewards; });
    game.Wait(1);
    EXPECT_ANY_THROW(game.Tap("AdCard/Button_Continue"));
    // The second command makes the next request fail, so there is no ad left for the reward
    // command and the script throws. Neither an early close nor a failure pays.
    RunScript(game, "ad close\nad fail");
    game.Ads().ShowRewarded("skin", [&] { ++rewards; });
    EXPECT_ANY_THROW(RunScript(game, "ad reward"));
    EXPECT_EQ(rewards, 0);

    game.Ads().ShowRewarded("skin", [&] { ++rewards; });
    game.Tick();
    EXPECT_THAT(StateReport(), testing::HasSubstr(R"("ad":"rewarded")"));
    RunScript(game, "ad reward");
    EXPECT_EQ(rewards, 1);

    game.Ads().ShowRewarded("skin", [&] { ++rewards; });
    game.Wait(4);
    game.Tap("AdCard/Button_Continue");
    EXPECT_EQ(rewards, 2);
    EXPECT_FALSE(ads::Open() || Engine::Current().Paused() || FindByName("AdCard"));
}

TEST(Overlay, TheReviewNeedsAConnectionAndATicketAndIsDoneWhenItsSheetCloses) {
    OverlayGame game;
    ReviewClient& client = Use<ReviewClient>();
    const auto request = client.RequestReviewFlow();
    game.Tick();
    // One ticket is good for one launch: the second fails, while the first stays unfinished and
    // keeps the engine paused until its sheet closes.
    const auto review = client.LaunchReviewFlow(request->ticket), again = client.LaunchReviewFlow(request->ticket);
    game.Tick();
    EXPECT_TRUE(again->failed && Engine::Current().Paused() && !review->done);
    ads::CloseSheet(game);
    EXPECT_TRUE(review->done && !Engine::Current().Paused() && !ads::SheetOpen());

    Use<Network>().review.failing = true;
    const auto refused = client.RequestReviewFlow();
    game.Tick();
    // A refused request is also done, so a caller that waits for done has to look at failed as
    // well.
    EXPECT_TRUE(refused->done && refused->failed);
}

TEST(Overlay, EveryTextFitsAndShapesInEveryLanguage) {
    for (const char* language : {"English", "Russian", "Spanish", "German", "French", "Italian", "Portuguese",
                                 "Chinese", "Japanese", "Korean", "Thai"}) {
        OverlayGame game(language);
        game.Ads().ShowBanner();
        for (int tip = 0; tip < 6; ++tip) {
            game.ExpectReadable();
            game.Tap("Banner/Strip");
        }
        game.Ads().ShowInterstitial("level_win", [] {});
        for (int tip = 0; tip < 6; ++tip) {
            game.ExpectReadable();
            game.Tap("AdCard/Page");
        }
        ads::Close(game);
        game.Ads().ShowRewarded("skin", nullptr);
        game.ExpectReadable();
        // The card is read once during the countdown and again after it, since its text can
        // differ.
        game.Wait(HouseAds::kVideoSeconds);
        game.ExpectReadable();
        ads::Close(game);

        for (const std::string_view address :
             {kPrivacyAddress, {"https://store.example/store/apps/details?id=game.bladevault"}}) {
            Use<Browser>().OpenAddress(address);
            game.ExpectReadable();
            ads::CloseSheet(game);
        }
        Use<SheetView>().ShowReview([] {});
        game.ExpectReadable();
    }
}

}  // namespace
}  // namespace bv
