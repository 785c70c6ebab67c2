/*
 * Plays the whole game through scripted touches to check its developer and admin panels and the
 * values they store. Apart from the last two, the tests build a Tester, drive it with script text
 * and compare labels, preferences or scene objects. A Tester starts a level as soon as it is built
 * and checks for logged errors when destroyed, so the end of its scope is part of the test. Games
 * given the same directory share their preferences, which is how a restart is played.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "gameplay/player/control.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/sight.h"
#include "progression/shelf_shop/shop_pager.h"
#include "screens/framework/morvenex_level_manager.h"
#include "screens/screens/final_screen.h"
#include "services/devtools/admin_controls.h"
#include "services/devtools/number_format.h"
#include "services/diagnostics/fps_data_source.h"
#include "support/scoped_variable.h"
#include "support/test_game.h"

namespace bv {
namespace {

// Leaves both panels open, so a test that goes on playing closes the admin panel first and then
// the developer panel.
constexpr const char* kOpenAdmin = "shake\ntap Button_AdminPanel\nwait 0.1\n";

/// The real game, waiting for the first touch.
class Tester : public Session {
public:
    explicit Tester(Preferences::Values preferences = {}, const std::filesystem::path& directory = {},
                    Preferences::Values remote = {})
        : Session(Options(std::move(preferences), directory, std::move(remote))) {
        Play("bot start");
    }
    ~Tester() { EXPECT_THAT(Errors(), testing::IsEmpty()); }

    void Play(const std::string& script) { RunScript(*this, script); }

    /// From its middle, to far past one end.
    void DragToEnd(Object& slider, bool high) {
        const Vec2 middle = sight::CentreOf(slider);
        Use<Input>().Press(middle);
        Use<Input>().Move(middle + Vec2(high ? 400 : -400, 0));
        Up();
        Tick(2);
    }

private:
    static SessionOptions Options(Preferences::Values preferences, const std::filesystem::path& directory,
                                  Preferences::Values remote) {
        // An entry the test passed in itself wins, since emplace does not replace one.
        preferences.emplace("GDPRSigned", 1);
        SessionOptions options{.preferences = std::move(preferences), .remote = std::move(remote)};
        options.game.platform.dataDirectory = directory;
        return options;
    }
};

// Gives the first active match. With none, at() throws, so a missing object ends the test instead
// of being dereferenced.
Object& Named(const std::string& name) {
    return *sight::FindActive(name).at(0);
}

std::string TextOf(const std::string& name) {
    return Named(name).GetInChildren<TextGraphic>()->text;
}

TEST(DevTools, APlayerSeesNothingAndADistributionBuildHasNothingToSee) {
    for (const bool distribution : {false, true}) {
        // Set before the game is built and destroyed after it, so it holds for the game's whole
        // life.
        const ScopedVariable build("FASTLANE_DISTRIBUTION", distribution ? "true" : "false");
        Tester game;
        for (const auto& label : sight::Labels()) EXPECT_NE(label->Owner().Root().Name(), "DevCanvas");
        EXPECT_FALSE(FindByName("FpsCanvas"));
        game.Play("shake");
        EXPECT_EQ(!FindByName("DevCanvas"), distribution);
        EXPECT_GE(FpsDataSourceFactory::Create()->AverageFps(), 59);
    }
}

// Taps add up before anything happens: 5 - 10 - 1 + 1 is -5, which is announced and then dropped.
// Later three taps, 2.5 seconds apart, make 5 + 30 = 35. Level still being 5 after each wait shows
// that a tap restarts the countdown, and the single load shows that the sum is applied in one go.
TEST(DevelopmentPanel, AJumpBelowTheFirstLevelIsDroppedAndOneOfThirtyHappensOnce) {
    Tester game({{"Level", 5}});
    int loads = 0;
    Use<Scenes>().loaded.Add([&](Scene& scene) { loads += scene.Name() == "SampleScene"; });
    game.Play("shake\ntap Button_LevelMinusTen\ntap Button_LevelMinusOne\ntap Button_LevelPlusOne\nwait 1.1");
    EXPECT_EQ(TextOf("LevelStatus"), "Changing to level -5 in 2 seconds...");
    game.Wait(2.1f);
    EXPECT_EQ(TextOf("LevelStatus"), "Level Change Status: Idle");

    for (int i = 0; i < 3; ++i) game.Play("tap Button_LevelPlusTen\nwait 2.5\nexpect Level == 5");
    game.Play("wait 1\nbot start\nwait 4\nexpect Level == 35");
    EXPECT_EQ(loads, 1);
}

TEST(DevelopmentPanel, FiveFoldSpeedSurvivesARestartAndADamagedOneDoesNot) {
    const TempDirectory directory;
    // The three games share a directory, so each finds the speed the one before it left. The
    // button swaps 1 and 5, and 6 - stored is the other of the two.
    for (const float stored : {1, 5, 1}) {
        Tester game({}, directory.File());
        EXPECT_EQ(Time().scale, stored);
        game.Play("shake\nwait 0.1\ntap Button_GameSpeed");
        EXPECT_EQ(Time().scale, 6 - stored);
    }
    for (const int damaged : {0, -3, 1000}) {
        Tester game({{"time_scale_pref_key", damaged}});
        EXPECT_EQ(Time().scale, 1) << damaged;
    }
}

TEST(DevelopmentPanel, ButtonsChangeWhatIsOnScreen) {
    Tester game;
    const float start = Control::Instance->Owner().Position().x;
    game.Play("hold 0.3\nwait 2");
    ASSERT_GT(Control::Instance->Owner().Position().x, start + 10);
    game.Play("shake\ntap Button_UndoMove");
    EXPECT_NEAR(Control::Instance->Owner().Position().x, start, 0.1f);

    game.Play("tap Button_AddCrystals\nwait 3");
    EXPECT_EQ(TextOf("GlobalDiamonds/Number"), std::to_string(Prefs().GetInt("Currency")));

    const auto road = [] {
        for (const Ref<Object>& ground : FindAllByTag("Ground")) {
            if (const auto renderer = ground->Get<MeshRenderer>()) return renderer->material->texture;
        }
        return std::string();
    };
    const std::string before = road();
    game.Play("tap Button_Colour4");
    EXPECT_NE(road(), before);

    game.Play("tap Button_HideUI");
    // Each also passes on an empty list, so a banner is allowed here but not required.
    EXPECT_THAT(
        sight::Buttons(),
        testing::Each(testing::Truly([](const Ref<Object>& button) { return button->Root().Name() == "Banner"; })));
    game.Play("shake\nwait 0.1\ntap Button_ClosePanel\ntap Button_Pause");
}

// Two levels played from level 1 end at level 3, and the chosen scene has to be the active one
// still. What the grey scene has, the ads scene lacks, and the reverse holds for ShopScrolling.
TEST(DevLevelControl, TheVariantScenesCarryTheAlternativesFromLevelToLevel) {
    for (const bool grey : {true, false}) {
        Tester game;
        game.Play(grey ? "shake\ntap Button_GreyScene" : "shake\ntap Button_AdsScene");
        game.Play("bot levels 2\nexpect Level == 3");
        EXPECT_EQ(Use<Scenes>().Active().Name(), grey ? "SampleScene-blackwhite" : "SampleScene-ads");
        EXPECT_EQ(Camera::Main()->saturation, grey ? 0 : 1);
        Object& screens = Named("MorvenexScreens");
        EXPECT_EQ(!!screens.GetInChildren<FinalScreen>(Among::All), grey);
        EXPECT_EQ(!!FindByType<MorvenexLevelManager>(), grey);
        EXPECT_EQ(!screens.GetInChildren<ShopScrolling>(Among::All), grey);
        game.Play("shake\ntap Button_SampleScene\nbot start");
        EXPECT_EQ(Use<Scenes>().Active().Name(), "SampleScene");
    }
}

TEST(AdminPanel, AGrowthRateChangesTheNextLevelsBlade) {
    Tester game;
    // Leaves the finger down, so the caller has to lift it before measuring again.
    const auto grown = [&] {
        game.Play("down 0.5 0.5\nwait 0.1");
        const float before = Control::Instance->BladeLength();
        game.Tick(5);
        return Control::Instance->BladeLength() - before;
    };
    game.Play(kOpenAdmin);
    game.Play("tap BladeGrowthRate/Field\ntype 2.5\ntap Button_CloseAdmin\ntap Button_ClosePanel");
    // The level in progress keeps its old rate of 1 a tick, so five ticks add 5. After the restart
    // the new rate counts: 5 x 2.5 = 12.5.
    EXPECT_NEAR(grown(), 5, 0.01f);
    game.Play("up\nshake\ntap Button_LevelRestart\nwait 0.1\nbot start");
    EXPECT_NEAR(grown(), 12.5f, 0.01f);
}

TEST(AdminPanel, BadTextIsNeverStored) {
    Tester game;
    game.Play(kOpenAdmin);
    // Besides plain nonsense, these are texts that number parsers often let through: nan and the
    // infinities, 1e99 which overflows a float, 99999999999 which overflows a 32-bit integer, and
    // 3x with its tail. In English the comma of 2,5 is no decimal mark.
    for (const std::string text : {"\b", "abc", "nan", "inf", "-inf", "1e30", "1e99", "99999999999", "2,5", "3x"}) {
        game.Tap("BladeGrowthRate/Field");
        // Typed through Input rather than the script, so that the field can be seen holding the
        // keys before the bare type command ends the edit.
        Use<Input>().Type(text);
        EXPECT_TRUE(InputField::AnyHasTheKeys());
        game.Play("type");
        EXPECT_FALSE(InputField::AnyHasTheKeys());
        EXPECT_EQ(TextOf("BladeGrowthRate/Field"), "1") << text;
    }
    game.Play("tap Tab_Rewards\ntap ShopStartLevel/Field\ntype 7.5");
    EXPECT_EQ(TextOf("ShopStartLevel/Field"), "7.5");
    EXPECT_FALSE(Prefs().HasKey("blade_growth_rate") || Prefs().HasKey("shop_start_level"));

    // 60 lies outside 5-54, so a warning comes first and Apply stores it all the same. The slider
    // cannot follow and stops at 54.
    game.Play("tap ShopStartLevel/Field\ntype 60\ntap Button_Apply\nexpect shop_start_level == 60");
    EXPECT_EQ(TextOf("WarningWindow/Message"), "The entered value is not in the range 5-54. /n Apply this value?");
    EXPECT_EQ(Named("ShopStartLevel").GetInChildren<Slider>()->Value(), 54);
}

TEST(AdminPanel, EveryValueHasAControlAndTheGameStartsWithAllSlidersAtEitherEnd) {
    for (const bool high : {false, true}) {
        const TempDirectory directory;
        {
            // The inner scope ends this game before the next one opens the same directory.
            Tester game({{"Level", 7}}, directory.File());
            game.Play(kOpenAdmin);
            for (const ConfigProperty& property : DefaultConfigValues::Defaults()) {
                Object& control = Named(std::string(property.name));
                game.Tap("Tab_" + control.Parent()->Parent()->Name());
                const Ref<Slider> slider = control.GetInChildren<Slider>();
                // A value without a slider only needs a control and a tab that can be tapped.
                if (!slider) continue;
                game.DragToEnd(slider->Owner(), high);
                game.Play(fmt::format("expect {} == {}", property.key, high ? slider->maxValue : slider->minValue));
            }
        }
        // Reads all its values from the directory. The temporary dies at the end of the statement,
        // and that is when errors caused by the extreme values would show.
        Tester({}, directory.File()).Play("hold 0.1\nuntil GameScreen 1\nwait 2");
    }
}

TEST(AdminPanel, ShowingTheValuesOverridesNone) {
    Tester game({}, {},
                {{"hero_wobbling_head", "true"},
                 {"bg_music_loop_enabled", "true"},
                 {"final_screen_get_x_button_type", "next"}});
    const auto config = MorvenexRemoteConfigFactory::Create();
    ASSERT_TRUE(config->HeroWobblingHead() && config->BackgroundMusicLoopEnabled());
    game.Play(kOpenAdmin);
    for (const ConfigProperty& property : DefaultConfigValues::Defaults()) {
        game.Tap("Tab_" + Named(std::string(property.name)).Parent()->Parent()->Name());
        // A key here would mean that merely showing a control had stored its value, which would
        // then stand in for the remote one.
        EXPECT_FALSE(Prefs().HasKey(property.key)) << property.key;
    }
    EXPECT_TRUE(Named("HeroWobblingHead").GetInChildren<Toggle>()->IsOn());
    const Dropdown& dropdown = *Named("GetXButtonType").GetInChildren<Dropdown>();
    EXPECT_EQ(dropdown.options.at(dropdown.Value()), "next");
    game.Play("tap Tab_" + Named("HeroWobblingHead").Parent()->Parent()->Name() +
              "\ntap HeroWobblingHead/Box\nexpect hero_wobbling_head == 0");
}

TEST(AdminPanel, BuildsOneControlByNameAndFailsFastOnAnUnknownOne) {
    TestGame game;
    Object& panel = game.AddRoot("Panel");
    auto& settings = panel.Add<AdminPanelForConfigSettings>();
    auto& builder = panel.AddChild("Builder").Add<AdminPanelConfigSettingCreate>();
    builder.dropdownTemplate = {"Dropdown", [](Object& row) { row.Add<Label>(), row.Add<Dropdown>(); }};
    builder.nameCreatingControl = "GetXButtonType";
    builder.CreateControlsByName();
    Prefs().SetString("final_screen_get_x_button_type", "unheard_of");
    game.Tick();
    ASSERT_EQ(builder.Owner().ChildCount(), 1);
    EXPECT_EQ(builder.Owner().Child(0).LocalPosition().y, 80);
    EXPECT_EQ(TextOf("GetXButtonType"), "Get X Button Type");
    EXPECT_EQ(settings.GetValueByName<std::string>("GetXButtonType"), "unheard_of");

    EXPECT_ANY_THROW(settings.GetValueByName<int>("BladeGrowthRate"));
    // This throws and logs as well. The failed read above only throws, as the list of one error
    // shows.
    EXPECT_ANY_THROW(settings.SetValueByName("Nonsense", 1));
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre("Property with name: Nonsense doesn’t exist"));
}

TEST(NumberFormat, FollowsTheLanguage) {
    struct Case {
        const char *language, *text;
        std::optional<float> number;
    };
    // A case without a number has to be refused. In German the dot groups thousands, so 2.5 is not
    // two and a half, and in English 0,250 is not a properly grouped number.
    for (const auto& [language, text, number] : {Case{"English", " +12,000.5", 12000.5f},
                                                 {"English", "0,250", {}},
                                                 {"German", "12.000,5", 12000.5f},
                                                 {"German", "2.5", {}},
                                                 {"French", "12 000,5", 12000.5f}}) {
        TestPlatform platform({.language = language});
        EXPECT_EQ(NumberFormat::OfDevice().ReadFloat(text), number) << language << text;
        EXPECT_EQ(NumberFormat::OfDevice().ReadFloat(NumberFormat::OfDevice().Write(0.36f)), 0.36f);
    }
}

}  // namespace
}  // namespace bv
