/*
 * Tests the parts that screens are built from: element lookup, presets, the counting number,
 * flying crystals, the rating schedule, canvas scaling and label numbering. Each test first
 * creates its own game or engine, because the objects and services it uses belong to that one.
 * Timed behaviour is checked by waiting part of the way, changing something and waiting again.
 */
#include <gmock/gmock.h>

#include "content/sounds/interface_sounds.h"
#include "content/ui/screen_kit.h"
#include "engine/render/screen.h"
#include "platform/device/device.h"
#include "screens/framework/device_scaling.h"
#include "screens/screens/rating.h"
#include "support/test_game.h"

namespace bv {
namespace {

using namespace ui;
using testing::ElementsAre;

// Needs a living TestEngine or TestGame, whose active scene receives the canvas.
Object& NewCanvas() {
    return AddCanvas(Use<Scenes>().Active(), "Canvas").Owner();
}

TEST(BaseScreenController, AGrandchildUnderAnEarlierChildWinsOnlyWhenItIsAskedFor) {
    TestGame game;
    Object& screen = game.AddRoot("Screen");
    Object& grandchild = screen.AddChild("Panel").AddChild("Button");
    grandchild.AddChild("TooDeep");
    Object& child = screen.AddChild("Button");
    const auto& controller = screen.Add<BaseScreenController>();
    EXPECT_EQ(controller.GetElement("Button").Pointer(), &child);
    // With the flag, the search looks inside Panel before it reaches the later direct child, so
    // the order of the children decides. It stops at grandchildren: TooDeep, one level further
    // down, gives an empty result and a logged error.
    EXPECT_EQ(controller.GetElement("Button", true).Pointer(), &grandchild);
    EXPECT_FALSE(controller.GetElement("TooDeep", true));
    EXPECT_THAT(game.TakeErrors(), ElementsAre("TooDeep are not found!"));
}

TEST(Presets, APanelFollowsTheAdsAndDropsWhatTheOldPresetStillOwed) {
    TestGame game;
    // The screen stays inactive while it is built, so the panel first wakes after the device has
    // been set offline.
    Object& screen = NewCanvas().SetActive(false);
    Object& video = Node(screen, "Video", Centre(0, 100, 10, 10)).SetActive(false);
    Object& next = Node(screen, "Next").SetActive(false);
    Object& panel = PresetPanel(screen, "Panel", {.main = true, .adsDependent = true});
    panel.Get<ScreenStateReader>()->_adsObject = FindByName("AdsManager");
    Preset(panel, true).Slide(video, {500, 0}).Hide(next);
    Preset(panel, false).Hide(video).Show(next, 1.5f);

    Use<Device>().SetInternetReachable(false);
    screen.SetActive(true);
    game.Wait(0.5f);
    EXPECT_FALSE(video.ActiveSelf());
    // The offline preset still owes the showing of Next at 1.5. The switch comes at 0.5 and the
    // last checks at 1.9, so an inactive Next proves that the old step was dropped and not merely
    // late.
    Use<Device>().SetInternetReachable(true);
    game.Wait(0.6f);
    EXPECT_GT(RectOf(video).AnchoredPosition().x, 100);
    game.Wait(0.8f);
    EXPECT_TRUE(video.ActiveSelf() && !next.ActiveSelf());
    EXPECT_LE(Distance(RectOf(video).AnchoredPosition(), Vec2(0, 100)), 1);
}

TEST(CrystalCounter, EndsOnTheExactSumHoweverItsCountIsCutShort) {
    TestEngine engine;
    DynamicChangeableNumber& counter = CrystalCounter(NewCanvas(), "Counter", Centre(0, 0, 200, 80));
    std::string& text = counter.TextComponent()->text;
    int ticks = 0;
    counter.OneTicEvent.Add([&] { ++ticks; });
    counter.SetDeltaNumber(0, 0.6f, 40, true);
    engine.Wait(1.5f);
    EXPECT_EQ(text, "+40");
    EXPECT_EQ(ticks, 13);

    counter.SetDeltaNumber(0, 1, 100, false);
    engine.Wait(0.3f);
    counter.SetDeltaNumber(0, 1, -30, false);
    // The new change first completes the one it interrupts, so the text jumps to 40 + 100 = 140
    // before it counts down by 30.
    EXPECT_EQ(text, "140");
    engine.Wait(0.3f);
    counter.Owner().SetActive(false).SetActive(true);
    counter.SetDeltaNumber(0, 0.2f, 123456789, false);
    engine.Wait(1);
    // The interrupted fall still ends at 110, and 110 + 123456789 = 123456899. A float can't hold
    // that number exactly, so the final text can't come from a float sum.
    EXPECT_EQ(text, "123456899");
}

TEST(CrystalFlight, ScattersABatchSendsItOnAndLeavesNothingBehind) {
    TestEngine engine;
    Object& canvas = NewCanvas();
    auto& sounds = canvas.Add<CrystalSoundController>();
    sounds.crumbled = sounds.fly = sounds::CrystalsFly();
    DiamondFlightManager& flight = CrystalFlight(canvas, "Flight", Centre(50, 0, 0, 0));
    flight.SetDiamonds(20);
    flight.RunDiamondsFromPoint({}, 0.3f, 0.1f, false, 100, 200);
    engine.Wait(1);
    ASSERT_EQ(FindAllByName("Diamond").size(), 20u);
    for (const Ref<Object>& crystal : FindAllByName("Diamond")) {
        // Distances run from the flight's own place at x 50. The limits 100 and 200 lie around
        // 150, and 54 leaves a margin of 4 on both sides.
        EXPECT_NEAR(Distance(crystal->Position(), Vec3(50, 0, 0)), 150, 54);
    }
    flight.RunDiamondsFromPoint({300, 700, 0}, 0.3f, 0.1f, true);
    engine.Wait(1);
    EXPECT_FALSE(FindByName("Diamond"));

    // A screen that closes between the two runs takes its crystals along, and forgets them.
    flight.SetDiamonds(5);
    flight.RunDiamondsFromPoint({}, 0.3f, 0.1f, false);
    flight.Owner().SetActive(false).SetActive(true);
    engine.Tick(2);
    flight.RunDiamondsFromPoint({300, 700, 0}, 0.3f, 0.1f, true);
    EXPECT_FALSE(FindByName("Diamond"));
}

TEST(Rating, IsDueOnItsLevelsWhileThePlayerIsOnline) {
    struct Case {
        int periodicity, level;
        bool online, due;
    };
    TestGame game;
    auto& schedule = game.AddRoot("Rating").Add<RateUsTimeTable>();
    schedule._targetLevel = 15;
    // With target 15 and period 10, levels 15 and 25 are due and 20 is not. Level 5 is also a
    // whole period away but lies before the target. A period of 0 must not be divided by, and
    // level 16 is then due.
    for (auto [periodicity, level, online, due] : {Case{10, 5, true, false},
                                                   {10, 15, true, true},
                                                   {10, 20, true, false},
                                                   {10, 25, true, true},
                                                   {10, 25, false, false},
                                                   {0, 16, true, true}}) {
        schedule._periodicity = periodicity;
        game.State().SetLevel(level);
        Use<Device>().SetInternetReachable(online);
        EXPECT_EQ(schedule.RateUsExpected(), due) << level << " by " << periodicity;
    }
}

TEST(DeviceScaling, OnlyALargeAndWideScreenKeepsTheReferenceHeight) {
    TestEngine engine;
    // The window has to be set before the scaler is added, since match is read at once, without a
    // tick. At 400 dots per inch the first window is 2.7 inches wide; at 280 the second is about
    // 5.7.
    Use<Screen>().SetWindow({1080, 2400}, 400);
    EXPECT_FALSE(NewCanvas().Add<CanvasScalerForIPad>().Owner().Get<Canvas>()->match);
    Use<Screen>().SetWindow({1600, 2560}, 280);
    EXPECT_EQ(NewCanvas().Add<CanvasScalerForIPad>().Owner().Get<Canvas>()->match, 1);
}

TEST(SkipLabelsTo, NamesTheIndexThatAScreenHasOverrun) {
    TestEngine engine;
    Object& canvas = NewCanvas();
    SkipLabelsTo(Node(canvas, "First"), 3);
    Object& second = Node(canvas, "Second");
    second.AddChild("Title").Add<Label>();
    // Labels are counted over the whole canvas: three fillers and Title already make four, so this
    // call adds none. Asking for 3 afterwards must throw, because index 3 belongs to Title.
    SkipLabelsTo(second, 4);
    EXPECT_EQ(canvas.GetAllInChildren<Label>(Among::All).size(), 4u);
    EXPECT_THAT([&] { SkipLabelsTo(canvas, 3); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("label 3 is taken")));
}

}  // namespace
}  // namespace bv
