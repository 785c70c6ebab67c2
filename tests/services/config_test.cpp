/*
 * Checks where a configuration value comes from: the default, the last activated remote fetch, or
 * a developer's stored override. Serve replaces the remote file and makes the running game fetch
 * it, and the tests then read through a newly created configuration. Outside a distribution build
 * the factory returns one with overrides; in a distribution build it returns a shared one that
 * ignores them and reports its values. The last test runs start-up on a real clock to bring the
 * readiness worker and the game's own thread together.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/backends/network.h"
#include "platform/device/calendar.h"
#include "services/analytics/analytics_manager.h"
#include "services/config/build_manifest.h"
#include "services/config/morvenex_config.h"
#include "support/scoped_variable.h"
#include "support/test_game.h"

namespace bv {
namespace {

using MorvenexRemoteConfigFactory::Create;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kDistribution = "FASTLANE_DISTRIBUTION";

// A fetch starts when the game comes back from a pause, so writing the file alone changes nothing.
// The tick lets the result take effect.
void Serve(TestPlatform& platform, std::string_view json) {
    platform.WriteFile("remote-config.json", json);
    Engine::Current().Pause();
    Engine::Current().Resume();
    platform.Tick();
}

void ExpectDefaults() {
    for (const ConfigProperty& property : DefaultConfigValues::Defaults()) {
        EXPECT_EQ(Create()->Read(property), property.defaultValue) << property.name;
    }
}

TEST(Config, ReadsTheDefaultsUntilAFetchHasBeenActivated) {
    TestPlatform platform;
    platform.WriteFile("remote-config.json", R"({"blade_growth_rate": 1.5})");
    // Each step takes a second, so the wait is split: after the first second the service is ready
    // but the fetch is still running, and after the second the value is active.
    Use<Network>().readiness.delaySeconds = Use<Network>().remoteConfig.delaySeconds = 1;
    platform.StartServices();
    ExpectDefaults();  // not ready
    platform.Wait(1);
    ExpectDefaults();  // handed over, and fetching
    platform.Wait(1);
    EXPECT_EQ(Create()->BladeGrowthRate(), 1.5f);
}

TEST(Config, StaysOnTheDefaultsOfflineOrWhenTheServiceIsNeverReady) {
    for (const bool offline : {true, false}) {
        TestPlatform platform({.offline = offline, .virtualDate = TestOptions().virtualDate});
        // The two passes differ in their reason: the first has no connection, the second has one
        // but its service never becomes ready.
        Use<Network>().readiness.failing = !offline;
        platform.StartServices();
        Serve(platform, R"({"blade_growth_rate": 1.5})");
        ExpectDefaults();
        if (offline) continue;
        EXPECT_THAT(platform.TakeErrors(), ElementsAre(HasSubstr("UnavailableStorage")));
    }
}

TEST(Config, ReadsRemoteValuesInTheirPropertysType) {
    TestGame game;
    // 4294967303 is 2^32 + 7 and keeps its lower 32 bits, which is 7. Numbers and booleans may
    // also arrive as text, with "False" in any such capitals, while "soon" is no number and leaves
    // the level at 1.
    Serve(game, R"({"shop_start_level": 4294967303, "inter_start_level": "9", "banner_start_level": "soon",
                    "randomize_levels": true, "show_gdpr_consent_form": "False", "slicing_angular_drag": 30,
                    "continuous_haptic_intensity": 0.00001, "final_screen_get_x_button_type": "next"})");
    const auto config = Create();
    EXPECT_EQ(config->ShopStartLevel(), 7);
    EXPECT_EQ(config->InterstitialAdStartingLevel(), 9);
    EXPECT_EQ(config->BannerAdStartingLevel(), 1);
    EXPECT_TRUE(config->RandomizeLevels());
    EXPECT_FALSE(config->ShowGdprConsentForm());
    EXPECT_EQ(config->SlicingAngularDrag(), 30);
    // Often printed as 1e-05, a notation with an exponent, which the float reader refuses; the
    // value has to come through without it.
    EXPECT_EQ(config->ConfigContinuousHapticIntensity(), 0.00001f);
    EXPECT_EQ(config->GetXButtonType(), "next");
}

TEST(Config, AFloatThatIsNotPlainDigitsFailsFastEvenUnderAnOverride) {
    // The override of 2 does not hide the bad remote text, which is still parsed and fails.
    TestGame game({{"blade_growth_rate", 2.f}});
    for (const char* text : {"1,5", "-1", " 1", "1e2", "1.2.3", "inf", ""}) {
        Serve(game, fmt::format(R"({{"blade_growth_rate": "{}"}})", text));
        EXPECT_ANY_THROW(Create()->BladeGrowthRate());
        EXPECT_THAT(game.TakeErrors(),
                    ElementsAre(fmt::format(
                        R"(Tried to parse "{}" to float and failed. It came from "RemoteValue".)", text)));
    }
    // One crash for each of the seven texts.
    EXPECT_EQ(game.Crashes(), 7);
}

TEST(Config, ABadFileIsAFailedFetchThatKeepsTheValues) {
    TestGame game({}, {{"shop_start_level", "20"}});
    // Well-formed JSON, but its filler alone is 1,048,576 characters, so it is refused for its
    // size.
    const std::string huge = R"({"shop_start_level": 1, "x": ")" + std::string(1 << 20, 'x') + "\"}";
    for (const std::string& text :
         {huge, {""}, {R"({"shop_start_level": 1)"}, {"[1]"}, {R"({"shop_start_level": [1]})"}}) {
        Serve(game, text);
        // The earlier remote value of 20 stays; a failed fetch does not fall back to the default.
        EXPECT_EQ(Create()->ShopStartLevel(), 20);
        EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("remote configuration failed")));
    }
}

TEST(Config, DevelopersOverrideByPreference) {
    TestGame game({{"hero_wobbling_head", 2}}, {{"shop_start_level", "20"}, {"hero_wobbling_head", "true"}});
    // A stored 2 reads as false, and it wins over the remote "true".
    EXPECT_FALSE(Create()->HeroWobblingHead());
    // The cast yields null unless the factory made the version with overrides, as it does outside
    // a distribution build.
    const auto panel = std::dynamic_pointer_cast<MorvenexConfigForAdminPanel>(Create());
    // Picked by the index of the default's type, so the entries have to stand in the order of the
    // alternatives in ConfigValue: a property with an int default gets 77.
    const ConfigValue changed[] = {77, 0.5f, true, "other"};
    for (const ConfigProperty& property : DefaultConfigValues::Defaults()) {
        panel->Write(property, changed[property.defaultValue.index()]);
        EXPECT_EQ(Create()->Read(property), changed[property.defaultValue.index()]) << property.name;
    }
    EXPECT_EQ(Prefs().GetInt("hero_wobbling_head"), 1);
    // Longer than the time after which a distribution build reports its values, so the empty
    // result means that this build does not report.
    game.Wait(7);
    EXPECT_THAT(game.TakeAnalytics(), IsEmpty());
}

TEST(Config, ADistributionBuildIgnoresOverridesCachesFetchesAndReportsItsValues) {
    // Set before the game starts and restored after it ends.
    const ScopedVariable distribution(kDistribution, "true");
    TestGame game({{"shop_start_level", 5}}, {{"shop_start_level", "20"}, {"_a__b_", "odd"}});
    EXPECT_EQ(Create(), Create());
    // The remote 20 counts, not the stored 5.
    EXPECT_EQ(Create()->ShopStartLevel(), 20);

    // The report is due between 5.5 and 6.5 seconds after the start.
    game.Wait(5.5f);
    EXPECT_THAT(game.TakeAnalytics(), IsEmpty());
    game.Wait(1);
    // Names are made readable: underscores turn into spaces, words get capitals and the ends are
    // trimmed, so "_a__b_" becomes "A  B" with both inner spaces.
    EXPECT_THAT(game.TakeAnalytics(),
                testing::AllOf(testing::SizeIs(26), Contains("Shop Start Level=20"), Contains("A  B=odd"),
                               Contains("Continuous Haptic Intensity=0.36")));

    Serve(game, R"({"shop_start_level": 30})");
    // The new file is not read yet, because the last fetch still counts as fresh. Once the
    // calendar has moved on, the same file is served again to start another fetch.
    EXPECT_EQ(Create()->ShopStartLevel(), 20);
    Use<Calendar>().Advance(2);
    Serve(game, R"({"shop_start_level": 30})");
    EXPECT_EQ(Create()->ShopStartLevel(), 30);
}

TEST(Config, OnlyTheExactNamesMarkADistributionBuild) {
    const auto marks = [](const char* json) {
        return VornikCloudBuildManifestExtensions::IsDistributionBuild(VornikCloudBuildManifest::Parse(json));
    };
    EXPECT_TRUE(marks(R"({"cloudBuildTargetName": "android-distribution", "other": 1})"));
    EXPECT_FALSE(marks(R"({"cloudBuildTargetName": "Android-Distribution"})"));
    EXPECT_FALSE(marks("{}"));
    // The variable has to be exactly "true"; other spellings of yes do not count.
    for (const char* value : {"TRUE", "1"}) {
        const ScopedVariable almost(kDistribution, value);
        EXPECT_FALSE(IsDistributionBuild()) << value;
    }
}

TEST(Config, TheFactoryNeedsItsObject) {
    // The services are not started, so the object that the factory looks for does not exist, and
    // it throws instead of returning null.
    const TestPlatform platform;
    EXPECT_THAT(Create, testing::ThrowsMessage<std::logic_error>(HasSubstr("Either add the game object")));
}

TEST(ReadinessThread, RacesWithNothingWhileTheGameSendsEvents) {
    for (int run = 0; run < 10; ++run) {
        TestPlatform platform({.language = "English"});  // a real clock, and so a worker that nobody waits for
        platform.WriteFile("remote-config.json", R"({"shop_start_level": 20})");
        platform.StartServices();
        // Odd runs destroy the platform right after the start, possibly with the worker still
        // busy; even runs go on sending events while it hands over.
        if (run % 2 == 1) continue;  // the game may end while the worker runs

        const auto analytics = FindByType<AnalyticsManager>();
        // Stops when the remote value is visible, which means the service is ready. The limit
        // keeps a failed hand-over from hanging the test.
        for (int tick = 0; tick < 100'000 && Create()->ShopStartLevel() != 20; ++tick) {
            analytics->LevelPaused(1);
            platform.Tick();
            std::this_thread::yield();
        }
        analytics->ShopClicked();
        const auto calls = platform.TakeAnalytics("service");
        // Has to stop the test if it fails, since the next line reads the second entry.
        ASSERT_GE(calls.size(), 3);
        EXPECT_EQ(calls[1], "ios_simple_haptic_legit=False");
        EXPECT_EQ(calls.back(), "shop_clicked");
    }
}

}  // namespace
}  // namespace bv
