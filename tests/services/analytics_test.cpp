/*
 * Checks what the analytics manager sends to each backend, and how attribution, social and push
 * behave at start-up. Tests on TestGame find the services already running; those on TestPlatform
 * first write files, set delays or failures and add listeners, and then start the services
 * themselves, since start-up is what they examine. Sent events are taken in order and compared as
 * text, with the backend's name in front when several are read together. Taking them also empties
 * the record, so consecutive checks do not see each other's events.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "platform/backends/network.h"
#include "platform/backends/push_client.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_start_up.h"
#include "support/test_game.h"

namespace bv {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Looked up on each call, because each test creates a manager of its own. One has to exist, as the
// result is dereferenced unchecked.
AnalyticsManager& Manager() {
    return *FindByType<AnalyticsManager>();
}

TEST(Analytics, EachBackendGetsItsOwnFormInOrder) {
    struct Case {
        Action send;
        std::vector<std::string> expected;
    };
    // The product backend keeps names and types as given, while the service gets lower-case names
    // with underscores and turns values into text: " X y " becomes x_y and 250 becomes "250".
    // Social uses parameter names of its own. Level 5 is a milestone, so finishing it also sends
    // Level Achieved 5 and an attribution event.
    const Case cases[] = {
        {[] { Manager().SoundChanged("on"); },
         {R"(product: Sound Changed {"value":"on"})", R"(service: sound_changed {"param_value":"on"})"}},
        {[] { Manager().DailyMissionsShown(9, 2); },
         {R"(product: Daily Missions Screen Shown {"level":9,"day":2})",
          R"(service: daily_missions_screen_shown {"level":"9","day":"2"})"}},
        {[] { Manager().LevelFailed(3, 40); },
         {R"(product: Level Failed {"level":3,"score":40})", R"(service: level_failed {"level":"3","score":"40"})",
          R"(social: Level Failed {"Level Number":3})"}},
        {[] { Manager().LevelFinished(5, 3, "win"); },
         {R"(product: Level Finished {"level":5,"resultStars":3,"result":"win"})",
          R"(service: level_finished {"level":"5","resultstars":"3","result":"win"})",
          R"(product: Level Achieved 5 {"level":5,"resultStars":3,"result":"win"})",
          R"(service: level_achieved_5 {"level":"5","resultstars":"3","result":"win"})",
          R"(social: Level Finished {"Level Number":5})", R"(attribution: level_achieved {"level":"5"})"}},
        {[] { Manager().LevelAchieved(5); }, {}},
        {[] { Manager().UnlockRandomClicked("cap", 250, "Hat", 7, 4); },
         {R"(product: Unlock Random Clicked {"item":"cap","price":250})",
          R"(service: unlock_random_clicked {"item":"cap","price":"250"})",
          R"(social: Unlock Random Clicked {"Level Number":4,"Type":"Hat","ID":7})"}},
        {[] { Manager().CustomEvent(" X y "); }, {"product:  X y ", "service: x_y"}},
        {[] {
             // The product backend gets the list itself and each entry as a numbered parameter.
             // The service gets a type name in place of the list, so the entries reach it through
             // the numbered parameters alone.
             Manager().CustomEvent("X", {"a", "b"});
         },
         {R"(product: X {"eventParams":["a","b"],"param0":"a","param1":"b"})",
          R"(service: x {"eventparams":"string[]","param0":"a","param1":"b"})"}},
        {[] { Manager().DistributeUserProperties("Ad ID", "7"); }, {"product: Ad ID=7", "service: ad_id=7"}},
    };
    // One game serves all the cases in turn, so what an earlier case leaves in the manager is
    // still there for the later ones.
    TestGame game;
    for (const auto& [send, expected] : cases) {
        send();
        EXPECT_EQ(game.TakeAnalytics(""), expected);
    }
}

TEST(Analytics, MilestonesComeOnTheListedCountsOnly) {
    // Three rewarded ads are already on record, so 37 more calls run through the counts 4 to 40.
    TestGame game({{"mrvnx_ap_rewarded_ad_shown_pref_key", 3}});
    const auto milestones = [&](const std::string& prefix, int calls, const std::function<void(int)>& send) {
        for (int call = 1; call <= calls; ++call) send(call);
        std::vector<int> numbers;
        for (const std::string& event : game.TakeAnalytics()) {
            // The prefixes end in a space, so the plain event sent with each call is passed over
            // and just the numbered ones are read.
            if (event.starts_with(prefix)) numbers.push_back(std::stoi(event.substr(prefix.size())));
        }
        return numbers;
    };
    EXPECT_THAT(milestones("Interstitial Shown ", 80, [](int) { Manager().InterstitialShown(); }),
                ElementsAre(1, 5, 7, 10, 15, 20, 25, 30, 50, 75));
    // The saved count goes on from 3, so the first milestone is 4. Counts 35 and 40 are reached as
    // well but are not on the list.
    EXPECT_THAT(milestones("Rewarded Shown ", 37, [](int) { Manager().RewardedShown(); }),
                ElementsAre(4, 5, 10, 15, 20, 25, 30));
    // Here the number is the level that was finished, not a count kept by the manager.
    EXPECT_THAT(milestones("Level Achieved ", 400, [](int level) { Manager().LevelFinished(level, 1, "win"); }),
                ElementsAre(5, 10, 20, 30, 40, 50, 75, 100, 150, 200, 300));
    // The total of 3 + 37 has to be in the file on disk, not just in memory.
    EXPECT_THAT(game.FileText("preferences.json"), HasSubstr(R"("mrvnx_ap_rewarded_ad_shown_pref_key": 40)"));
}

TEST(Analytics, TheBackendServiceCutsLongNamesAndRefusesEmptyOnes) {
    TestGame game;
    // One character over each limit: 41 against 40 for an event, 25 against 24 for a property.
    // Both are still sent, cut to the limit, and each cut is logged as an error.
    Manager().CustomEvent(std::string(41, 'A'));
    Manager().DistributeUserProperties(std::string(25, 'B'), "1");
    EXPECT_THAT(game.TakeAnalytics("service"), ElementsAre(std::string(40, 'a'), std::string(24, 'b') + "=1"));
    EXPECT_ANY_THROW(Manager().CustomEvent(""));
    // The refusal throws to the caller and counts as a crash, whereas the two cuts above do not.
    EXPECT_EQ(game.Crashes(), 1);
    EXPECT_THAT(game.TakeErrors(),
                ElementsAre(HasSubstr("event key name exceeds 40"), HasSubstr("user property key name exceeds 24"),
                            R"(Length of a event key name must be at least 1 in length, but was "".)"));
}

TEST(Analytics, EventsBeforeReadinessAreLostToTheBackendServiceOnly) {
    TestPlatform platform;
    // The delay has to be set before the services start, or the backend would be ready too early.
    Use<Network>().readiness.delaySeconds = 1;
    platform.StartServices();
    Manager().FirstLaunch();
    platform.Wait(1);
    // The product backend has First Launch and the service does not, even after it became ready:
    // early events are not kept for later. The two properties that the service sets for itself
    // still arrive.
    EXPECT_THAT(platform.TakeAnalytics(""),
                ElementsAre("social: App Activated", "product: ASMR Haptic Eligible=False", "product: First Launch",
                            "service: asmr_haptic_eligible=False", "service: ios_simple_haptic_legit=False"));
}

TEST(Analytics, WithProductAnalyticsDisabledItGetsNothing) {
    TestPlatform platform;
    platform.WriteFile("attribution.json", R"({"status": "Organic"})");
    // Kept inactive while it is put together, so that no component starts before the flag is set
    // and the others are in place. Activating it then starts them together.
    Object& object = platform.AddRoot("AnalyticsManager").SetActive(false);
    object.Add<AnalyticsInitialize>().productAnalyticsDisabled = true;
    object.Add<ServiceAvailabilityComponent>();
    object.Add<AnalyticsManager>();
    object.Add<AttributionObjectScript>();
    object.SetActive(true);
    platform.Tick(3);
    Manager().ShopClicked();
    // The second condition matters because the first also holds for an empty list.
    EXPECT_THAT(platform.TakeAnalytics(""),
                testing::AllOf(Each(testing::StartsWith("service")), Contains("service: shop_clicked")));
}

TEST(Analytics, AFileThatCannotBeWrittenCostsOneWarning) {
    TestGame game;
    // A directory under the file's name makes writing fail.
    std::filesystem::create_directory(game.File("analytics.jsonl"));
    // Finishing level 5 sends several events, yet they must lead to a single warning.
    Manager().LevelFinished(5, 3, "win");
    EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("dropped")));
}

TEST(Attribution, CampaignDetailsAreSetForNonOrganicInstallsOnly) {
    struct Case {
        const char* json;
        std::vector<std::string> properties;
        std::size_t warnings;
    };
    // Properties come out in a fixed order, whatever the order in the file, and numbers and
    // booleans become text. An organic install drops the campaign, a file without a status sets
    // nothing, and broken JSON sets nothing and warns once.
    for (const auto& [json, properties, warnings] : {
             Case{R"({"adset_id": 12, "status": "Non-organic", "campaign": "spring", "is_social": true})",
                  {"Traffic Type=Non-organic", "Campaign=spring", "From Social Network=true", "AdSet ID=12"},
                  0},
             {R"({"status": "Organic", "message": "hi", "campaign": "spring"})",
              {"Traffic Type=Organic", "Traffic Type Message=hi"},
              0},
             {R"({"campaign": "spring"})", {}, 0},
             {R"({"status": )", {}, 1},
         }) {
        TestPlatform platform;
        platform.WriteFile("attribution.json", json);
        platform.StartServices();
        auto sent = platform.TakeAnalytics();
        // This property is sent at each start and has nothing to do with attribution.
        std::erase(sent, "ASMR Haptic Eligible=False");
        EXPECT_EQ(sent, properties);
        EXPECT_EQ(platform.TakeWarnings().size(), warnings);
    }
}

TEST(Social, StopsTimeWhileItCoversTheGameAndIsFatalIfItFailsToStart) {
    TestPlatform platform;
    Use<Network>().social.failing = true;
    platform.StartServices();
    EXPECT_EQ(platform.Crashes(), 1);
    EXPECT_THAT(platform.TakeErrors(), Contains(HasSubstr("failed to initialise")));
    // The callbacks work although start-up failed: covering the game sets the time scale to 0 and
    // showing it again sets it back to 1.
    Use<SocialClient>().gameShown(false);
    EXPECT_EQ(Time().scale, 0);
    Use<SocialClient>().gameShown(true);
    EXPECT_EQ(Time().scale, 1);
}

TEST(Push, DeliversEachGoodMessageOnceAndNeverLogsTheToken) {
    TestPlatform platform;
    std::string token;
    std::vector<std::string> senders;
    // Both listeners are added before the start, so the token and the messages already waiting are
    // not missed.
    Use<PushClient>().tokenReceived.Add([&](const std::string& issued) { token = issued; });
    Use<PushClient>().messageReceived.Add([&](const PushMessage& message) { senders.push_back(message.from); });
    platform.WriteFile("push/1.json", "{");
    platform.WriteFile("push/2.json", R"({"title": "nobody's"})");
    platform.WriteFile("push/3.json", R"({"from": "studio"})");
    platform.StartServices();
    // Written while the client is running, so it has to be found by a later look at the folder.
    platform.WriteFile("push/4.json", R"({"from": "later"})");
    platform.Wait(12);

    EXPECT_THAT(senders, ElementsAre("studio", "later"));
    // One for the broken file and one for the message without a sender; neither reaches the
    // listener.
    EXPECT_EQ(platform.TakeWarnings().size(), 2);
    // Stops the test without a token, since the search for it in the log would then prove nothing.
    ASSERT_THAT(token, Not(IsEmpty()));
    EXPECT_THAT(platform.FileText("log.txt"),
                testing::AllOf(HasSubstr("Received Registration Token"), Not(HasSubstr(token)),
                               HasSubstr("Received a new message from: studio")));
}

}  // namespace
}  // namespace bv
