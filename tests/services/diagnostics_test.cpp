/*
 * Feeds made-up frame times to the on-screen frame counter and to the source of frame statistics,
 * and drags a panel about a canvas. Frames sets the unscaled time of a frame and ticks the engine,
 * and the tests then compare labels or readings with figures worked out by hand. Expected errors
 * have to be taken, or the engine's destructor fails the test.
 */
#include <gmock/gmock.h>

#include "content/ui/kit.h"
#include "engine/core/clock.h"
#include "engine/render/screen.h"
#include "services/diagnostics/drag_handler.h"
#include "services/diagnostics/fps_counter.h"
#include "services/diagnostics/fps_data_source.h"
#include "support/test_game.h"

namespace bv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A frame at each rate; 0 stands for one that took no time.
void Frames(TestEngine& engine, const std::vector<int>& rates) {
    for (const int rate : rates) {
        // The extra half keeps a reading cut to a whole number from falling one short: 60 is sent
        // as 1 / 60.5, whose inverse stays above 60 despite rounding.
        Time().unscaledDelta = rate == 0 ? 0 : 1 / (static_cast<float>(rate) + 0.5f);
        engine.Tick();
    }
}

FPSDisplayMonoBehaviour& AddCounter(TestEngine& engine, int frameRange, std::vector<FPSColor> bands) {
    Object& object = engine.AddRoot("Counter").SetActive(false);
    auto& counter = object.Add<FPSDisplayMonoBehaviour>();
    counter.frameRange = frameRange;
    counter.fpsColors = std::move(bands);
    for (auto* label : {&counter.highestFPSLabel, &counter.averageFPSLabel, &counter.lowestFPSLabel})
        *label = object.AddChild("Label").Add<Label>();
    object.SetActive(true);
    return counter;
}

std::string Shown(const FPSDisplayMonoBehaviour& counter) {
    return counter.highestFPSLabel->text + ' ' + counter.averageFPSLabel->text + ' ' + counter.lowestFPSLabel->text;
}

// Unfilled slots count as 0, so a single 60 in three slots averages 20. The frame of no time takes
// no slot, so 60, 30 and 9 give 33. Then 150 replaces 60: the average is 189 / 3 = 63, and the
// label stops at 99 while its colour goes by 150.
TEST(FpsCounter, ShowsTheLastFramesInTheColoursOfTheirBands) {
    TestEngine engine;
    const auto& counter = AddCounter(engine, 3, {{ui::kBlue, 120}, {ui::kGreen, 30}, {ui::kRed, 0}});
    const std::pair<int, const char*> steps[] = {
        {60, "60 20 00"}, {0, "60 20 00"}, {30, "60 30 00"}, {9, "60 33 09"}, {150, "99 63 09"}};
    for (const auto& [rate, shown] : steps) {
        Frames(engine, {rate});
        EXPECT_EQ(Shown(counter), shown) << rate;
    }
    EXPECT_EQ(counter.highestFPSLabel->color, ui::kBlue);
    EXPECT_EQ(counter.averageFPSLabel->color, ui::kGreen);
    EXPECT_EQ(counter.lowestFPSLabel->color, ui::kRed);
}

TEST(FpsCounter, ReportsABadRangeAndAValueInNoBand) {
    TestEngine engine;
    AddCounter(engine, 100, {{ui::kRed, 0}});
    // One frame in two slots reads 60, 30 and 0. The only band starts at 10, so the lowest label
    // stays blank and an error is logged.
    const auto& counter = AddCounter(engine, 2, {{ui::kGreen, 10}});
    Frames(engine, {60});
    EXPECT_EQ(Shown(counter), "60 30 ");
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("Frame range must be from 0 to 99"),
                                                 HasSubstr("Incorrect lowest FPS color state")));
}

class FpsSource : public testing::Test {
protected:
    FpsSource() {
        auto& view = game.AddRoot("FPSPanel").SetTag("FPSPanel").Add<FpsDataSourceMonoBehaviour>();
        view.frameRange = 3;
        view.thresholdFpsValue = 30;
        view.frameCountDelayValueOnResume = 4;
        source = FpsDataSourceFactory::Create();
    }

    std::vector<int> Readings() const {
        return {source->AverageFps(), source->LowestAverageFps(), source->LowestFps(), source->FramesDropCount()};
    }

    TestPlatform game;
    std::shared_ptr<FpsDataSource> source;
};

// The average covers all full windows, at the end (120 + 120 + 15) / 9 = 28. The second reading
// averages the slowest frames of each window, one at first and two after the call: 10, then 60 / 3
// = 20, then 70 / 5 = 14. The lowest rate and the drops skip four frames after a start or a
// resume, so the early 10 and the fives are left out.
TEST_F(FpsSource, CountsWholeWindowsAndNoDropsJustAfterAStartOrAPause) {
    Frames(game, {60, 0, 10});
    EXPECT_THAT(Readings(), ElementsAre(0, 0, -1, 0));
    Frames(game, {50});
    EXPECT_THAT(Readings(), ElementsAre(40, 10, -1, 0));
    FpsDataSourceInteractorFactory::Create()->SetLowestFpsCountValue(2);
    Frames(game, {30, 70, 20});
    EXPECT_THAT(Readings(), ElementsAre(40, 20, 20, 1));

    Engine::Current().Pause();
    Engine::Current().Resume();
    Frames(game, {5, 5, 5});
    EXPECT_THAT(Readings(), ElementsAre(28, 14, 20, 1));
    Frames(game, {60, 60, 8});
    EXPECT_EQ(source->LowestFps(), 8);
    EXPECT_EQ(source->FramesDropCount(), 2);
}

TEST_F(FpsSource, SumsOutgrowThirtyTwoBits) {
    // 6000 x 524288 is 3,145,728,000, more than a signed 32-bit sum can hold.
    Time().unscaledDelta = 1.f / (1 << 19);
    game.Tick(6000);
    EXPECT_EQ(source->AverageFps(), 1 << 19);
}

TEST_F(FpsSource, TheIdleAverageHalvesEarlierWindowsAndMustBeTakenInTurn) {
    source->StartIdleMeasuring();
    EXPECT_EQ(source->StopIdleMeasuring(), -1);
    Frames(game, {9, 9, 9});
    source->StartIdleMeasuring();
    // Each window is averaged with the result so far: (80 + 40) / 2 = 60, then (60 + 20) / 2 = 40.
    // A plain mean would give 46.
    Frames(game, {80, 80, 80, 40, 40, 40, 20, 20, 20});
    EXPECT_ANY_THROW(source->StartIdleMeasuring());
    EXPECT_EQ(source->StopIdleMeasuring(), 40);
    EXPECT_ANY_THROW(source->StopIdleMeasuring());
    EXPECT_EQ(game.Crashes(), 2);
    EXPECT_THAT(game.TakeErrors(),
                ElementsAre(HasSubstr("already being measured"), HasSubstr("Nothing was being")));
}

TEST(DragHandler, KeepsTheGrabbedPointUnderTheFingerAndThePanelOnTheCanvas) {
    TestEngine engine;
    Use<Screen>().SetWindow({417, 834});
    Canvas& canvas = ui::AddCanvas(Use<Scenes>().Active(), "Canvas");
    Image& image = ui::Shape(canvas.Owner(), "Panel", ui::Centre(0, 0, 200, 100), kWhite);
    image.raycastTarget = true;
    Object& panel = image.Owner();
    panel.Add<DragHandlerMonoBehaviour>();
    ui::Node(canvas.Owner(), "Later");

    struct Step {
        Vec2 finger, panel;
    };
    Use<Input>().Press(canvas.ToPixels({40, -20}));
    // The grab is at (40, -20) from the panel's centre and that offset is kept, so (140, 80) puts
    // the centre at (100, 100). The canvas reaches 417 by 834 from its middle, so a panel of 200
    // by 100 stops at 317 and 784, each axis on its own.
    for (const auto& [finger, expected] : {Step{{140, 80}, {100, 100}},
                                           {{410, 830}, {317, 784}},
                                           {{40, -20}, {0, 0}},
                                           {{-410, -830}, {-317, -784}},
                                           {{410, -20}, {317, 0}}}) {
        Use<Input>().Move(canvas.ToPixels(finger));
        engine.Tick();
        EXPECT_LT(Distance(Vec2(panel.LocalPosition()), expected), 0.01f) << finger.x << ", " << finger.y;
    }
    // The panel was created before its sibling, so index 1 means that the drag has moved it to the
    // front.
    EXPECT_EQ(panel.SiblingIndex(), 1);

    engine.AddRoot("Astray").Add<DragHandlerMonoBehaviour>();
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("Canvas is null")));
}

}  // namespace
}  // namespace bv
