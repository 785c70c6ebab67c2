/*
 * Checks the layout of rectangles, the path of touches, the controls and the breaking of text. The
 * fixture sets up a window and a canvas whose units run from -500 to 500 across and from -1000 to
 * 1000 upward, and tests add panels at positions measured from the centre of their parent. Touches
 * are given in canvas units, turned into pixels, and handled when the engine ticks. Listener
 * writes down the pointer calls it gets, so a test can compare them in order. The tests of plain
 * text need no engine and call the layout function directly.
 */
#include <gmock/gmock.h>

#include "engine/core/locator.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "support/near.h"
#include "support/test_engine.h"

namespace bv {
namespace {

// Collects its calls in one string, each followed by a space, so expected texts end in a space
// too.
class Listener final : public Component, public PressReceiver {
public:
    std::string heard;

private:
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnDeselect() override { heard += "deselect "; }
};

/// A canvas of 1000 by 2000 units, at two units to a pixel.
class UiTest : public testing::Test {
protected:
    // The members below are already built when this body runs. The tick lets the canvas take up
    // the new window before a test measures anything.
    UiTest() {
        Use<Screen>().SetWindow({500, 1000});
        canvas.referenceSize = {1000, 2000};
        engine.Tick();
    }

    static Object& Panel(Object& parent, const Vec2& position, const Vec2& size) {
        Object& panel = parent.AddChild("Panel");
        panel.Add<RectTransform>().SetSizeDelta(size).SetAnchoredPosition(position);
        // Without this a panel would let touches through to what lies below.
        panel.Add<Image>().raycastTarget = true;
        return panel;
    }

    Ref<Object> Hit(const Vec2& point) const { return Input::HitTest(canvas.ToPixels(point)); }

    /// Down on the first point, through the others, and up; all reported within one tick.
    void Stroke(std::initializer_list<Vec2> points) {
        Use<Input>().Press(canvas.ToPixels(*points.begin()));
        // The first point is visited again, as a move that goes nowhere.
        for (const Vec2& point : points) Use<Input>().Move(canvas.ToPixels(point));
        Use<Input>().Release();
        engine.Tick(2);
    }

    // The order matters: the root needs the engine, and the canvas needs the root.
    TestEngine engine;
    Object& root = engine.AddRoot("Canvas");
    Canvas& canvas = root.Add<Canvas>();
};

TEST_F(UiTest, RectanglesFollowTheirAnchorsWhenTheWindowChanges) {
    // The bar hangs from the top edge: left -500 + 10, right 500 - 30, and from 1000 - 100 up to
    // 1000.
    RectTransform& bar = RectOf(Panel(root, {}, {})).SetAnchors({0, 1}, {1, 1}).SetOffsets({10, -100}, {-30, 0});
    // The badge holds to the lower right corner of the bar, at (470, 900). With its pivot in its
    // own lower right corner, that corner lands on (465, 905).
    RectTransform& badge = RectOf(Panel(bar.Owner(), {-5, 5}, {40, 20})).SetAnchors({1, 0}, {1, 0});
    badge.SetPivot({1, 0});
    EXPECT_EQ(bar.WorldArea(), (Rect{{-490, 900}, {470, 1000}}));
    EXPECT_EQ(badge.WorldArea(), (Rect{{425, 905}, {465, 925}}));

    // The strip is 750 by 1000 pixels, or 1500 by 2000 units. The right edge moves from 500 to
    // 750, and the badge goes along by 250.
    Use<Screen>().SetWindow({2000, 1000});  // the game keeps to a strip of 3:4
    engine.Tick();
    EXPECT_EQ(badge.WorldArea(), (Rect{{675, 905}, {715, 925}}));
}

TEST_F(UiTest, RowsAndGridsPlaceTheirActiveChildren) {
    Object& box = Panel(root, {}, {400, 400});
    // The second child is inactive and must take up no room in either layout.
    for (int i = 0; i < 4; ++i) Panel(box, {}, {100, 50}).SetActive(i != 1);
    RowLayout& row = box.Add<RowLayout>();
    row.spacing = 10;
    engine.Tick();
    // Three panels of 100 and two gaps of 10 make 320, so the centres lie at -110, 0 and 110.
    EXPECT_THAT(box.Child(3).Position(), IsNear({110, 0, 0}));

    // Destroyed at once and not at the end of the frame, so that two layouts do not place the same
    // children.
    DestroyNow(row);
    box.Add<GridLayout>().columns = 2;
    engine.Tick();
    // The active children are 0, 2 and 3. Child 2 takes the second column of the first row and
    // child 3 begins the second row; with the top at 200 and rows 100 apart, the centres lie at
    // 150 and 50.
    EXPECT_THAT(box.Child(2).Position(), IsNear({50, 150, 0}));
    EXPECT_THAT(box.Child(3).Position(), IsNear({-50, 50, 0}));
}

// Each case changes a panel that lies over another, then touches both near a corner. A panel that
// no longer takes the touch must pass it on to the one below, not swallow it.
TEST_F(UiTest, AFingerLandsOnTheLastGraphicThatTakesIt) {
    struct Case {
        const char* what;
        void (*change)(Object& top);
        bool stillHit;
    };
    const Ref<Object> below = Panel(root, {}, {400, 400});
    for (const auto& [what, change, stillHit] : {
             // The type is spelled out once so that the compiler can deduce the list; the other
             // entries follow it.
             Case{"faded out", [](Object& top) { top.Add<CanvasGroup>().alpha = 0; }, true},
             {"not interactable", [](Object& top) { top.Add<CanvasGroup>().interactable = false; }, true},
             {"let through", [](Object& top) { top.Parent()->Add<CanvasGroup>().blocksRaycasts = false; }, false},
             {"no target", [](Object& top) { top.Get<Image>()->raycastTarget = false; }, false},
             {"inactive", [](Object& top) { top.SetActive(false); }, false},
             {"masked", [](Object& top) { top.Parent()->Add<Mask>(); }, false},
             {"turned away",
              [](Object& top) {
                  // The point (90, 90) is about 127 from the centre. After a turn by 45 degrees it
                  // lies straight out from one side, which is only 100 away, so it misses.
                  top.Rotate({0, 0, 45});
              },
              false},
             {"shrunk to nothing", [](Object& top) { top.SetLocalScale(0); }, false},
             {"moved back", [](Object& top) { top.Parent()->SetSiblingIndex(0); }, false},
         }) {
        // Much smaller than the panel inside it: a mask on the group cuts the panel down to 5
        // units around the centre, and the point falls outside.
        Object& group = Panel(root, {}, {10, 10});
        const Ref<Object> top = Panel(group, {}, {200, 200});
        change(*top);
        EXPECT_EQ(Hit({90, 90}), stillHit ? top : below) << what;
        DestroyNow(group);
    }
    Use<Scenes>().Active().SetSuspended(true);
    EXPECT_FALSE(Hit({}));
}

TEST_F(UiTest, APressGoesToTheNearestAncestorThatListensAndClicksOnlyIfItEndsThere) {
    Listener& listener = Panel(root, {}, {200, 200}).Add<Listener>();
    // This panel takes the hit but listens to nothing, so the press has to climb to its parent.
    Panel(listener.Owner(), {}, {50, 50});
    const auto heard = [&] { return std::exchange(listener.heard, {}); };

    // At 80 the finger has left the inner panel, which ends at 25, but not the listener, which
    // ends at 100. That still makes a click.
    Stroke({{0, 0}, {80, 0}});
    EXPECT_EQ(heard(), "down up click ");
    Stroke({{0, 0}, {300, 0}});
    EXPECT_EQ(heard(), "down exit up ");
    // The earlier presses left the listener selected, and a press beside it takes that away.
    // Ending on the listener makes no click, as the press did not begin there.
    Stroke({{300, 0}, {0, 0}});
    EXPECT_EQ(heard(), "deselect ");

    Use<Input>().Press(canvas.ToPixels({}));
    engine.Tick();
    // A pause in mid-press ends it with an "up" and no click, and the later release adds nothing.
    Engine::Current().Pause();
    Engine::Current().Resume();
    Use<Input>().Release();
    engine.Tick();
    EXPECT_EQ(heard(), "down up ");
}

TEST_F(UiTest, AButtonAnswersOnlyWhileItAndItsGroupsAreInteractable) {
    int clicks = 0;
    Button& button = Panel(root, {}, {200, 200}).Add<Button>();
    CanvasGroup& group = root.Add<CanvasGroup>();
    button.onClick.Add([&] { ++clicks; });
    // One flag at a time is switched off and then restored, so each must block the click on its
    // own.
    for (bool* usable : {&button.interactable, &group.interactable}) {
        *usable = false;
        Stroke({{0, 0}});
        *usable = true;
    }
    EXPECT_EQ(clicks, 0);

    // The canvas, with the button on it, is destroyed while the button is still calling its
    // listeners. Nothing after this stroke may use them.
    button.onClick.Add([&] { DestroyNow(root); });
    Stroke({{0, 0}});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AScrollViewTakesADragFromAButtonGlidesAndComesBackToItsEnd) {
    ScrollView& view = Panel(root, {}, {400, 400}).Add<ScrollView>();
    Object& content = Panel(view.Owner(), {}, {400, 1400});
    Listener& item = content.Add<Listener>();
    view.content = RectOf(content);
    // Position 1 is the top of the content, which then lines up with the top of the view at 200.
    view.SetNormalizedPosition({0, 1});
    EXPECT_EQ(RectOf(content).WorldArea().max.y, 200);

    // Five units are only 2.5 pixels, too little for a drag, so the press stays a click.
    Stroke({{0, 0}, {0, 5}});
    EXPECT_EQ(std::exchange(item.heard, {}), "down up click ");
    // A longer move hands the press over to the view: the item gets its "up" but no click, and the
    // content keeps gliding after the release.
    Stroke({{0, 0}, {30, 150}});
    EXPECT_EQ(item.heard, "down up ");
    EXPECT_GT(view.velocity.y, 0);
    engine.Wait(3);
    // Content of 1400 in a view of 400 ends with its lower edge on the view's, at -200. The
    // sideways part of the drag leaves no trace.
    EXPECT_THAT(RectOf(content).WorldArea().min, IsNear(Vec2(-200, -200), 0.2f));
    EXPECT_NEAR(view.NormalizedPosition().y, 0, 1e-3);
}

TEST_F(UiTest, ASliderFollowsTheFingerWithinItsBounds) {
    Slider& slider = Panel(root, {100, 0}, {400, 50}).Add<Slider>();
    slider.fill = RectOf(Panel(slider.Owner(), {}, {}));
    slider.maxValue = 8;
    slider.wholeNumbers = true;
    std::vector<float> values;
    slider.onValueChanged.Add([&](float value) { values.push_back(value); });
    Stroke({{10, 0}, {900, 300}, {950, 0}, {195, 0}});
    // The slider runs from -100 to 300. At 10 that is 110 / 400 * 8 = 2.2, rounded to 2; 900 is
    // held at 8; 950 is 8 again and reports nothing; 195 gives 5.9, rounded to 6.
    EXPECT_THAT(values, testing::ElementsAre(2, 8, 6));
    // 6 of 8 fills 300 of the 400 units.
    EXPECT_EQ(slider.fill->WorldArea(), (Rect{{-100, -25}, {200, 25}}));
}

TEST(Text, BreaksBetweenWordsThenShrinksThenOwnsUp) {
    const auto layOut = [](const char* text, const Vec2& box) { return LayOutText({text, {.size = 40}, box}); };
    const TextLayout line = layOut("Level complete", {600, 50});
    EXPECT_TRUE(line.fits && line.fontSize == 40);

    // Too narrow for the whole text on one line, but wide enough for each word, so it breaks at
    // full size.
    const float narrow = line.area.Size().x * 0.8f;
    const TextLayout broken = layOut("Level complete", {narrow, 120});
    EXPECT_TRUE(broken.fits && broken.fontSize == 40);
    EXPECT_FLOAT_EQ(broken.area.Size().y, line.area.Size().y * 2);

    // Without a space there is no place to break, so the letters must get smaller instead.
    const TextLayout shrunk = layOut("Levelcomplete", {narrow, 120});
    EXPECT_TRUE(shrunk.fits && shrunk.fontSize < 40 && shrunk.area.Size().x <= narrow + 1);
    EXPECT_FALSE(layOut("Level complete", {60, 20}).fits);

    EXPECT_EQ(layOut("Уровень レベル 레벨 关卡 ด่าน", {900, 50}).missingGlyphs, 0);
    // A code point for private use, for which no glyph is expected; it is counted rather than
    // dropped silently.
    EXPECT_EQ(layOut("\U0010FFF0", {900, 50}).missingGlyphs, 1);
}

TEST(Text, AWrappedLineLeavesNoWordAlone) {
    for (const char* text :
         {"Complete daily missions to get these items", "Tippe gleich nach dem Loslassen für einen Salto."}) {
        const float width = LayOutText({text, {.size = 40}, {4000, 50}}).area.Size().x;
        const TextLayout wrapped = LayOutText({text, {.size = 40}, {width * 0.8f, 120}});
        EXPECT_TRUE(wrapped.fits && wrapped.fontSize == 40) << text;
        // Filling the first line up to 0.8 of the width would leave about 0.2 for the second.
        // Staying under 0.62 means that the words are shared out more evenly.
        EXPECT_LT(wrapped.area.Size().x, width * 0.62f) << text;
    }
}

TEST(Text, JapaneseBreaksBetweenPhrases) {
    SetTextLanguage("ja");
    const std::string text = "デイリーミッションを<link=\"verb\">クリアして</link>アイテムをゲット";
    const float width = LayOutText({text, {.size = 40}, {4000, 50}, true}).area.Size().x;
    for (const float share : {0.3f, 0.45f, 0.6f, 0.75f, 0.9f}) {
        const TextLayout layout = LayOutText({text, {.size = 40}, {width * share, 400}, true});
        EXPECT_TRUE(layout.fits) << share;
        // A link broken over two lines would give two entries, so a single one shows that the
        // phrase stayed whole.
        EXPECT_EQ(layout.links.size(), 1) << "the phrase is split at " << share;
    }
    // The language outlives the test, so it is set back for those that follow.
    SetTextLanguage("en");
}

TEST_F(UiTest, ALinkIsFoundUnderItsOwnWordsOnly) {
    RichLabel& label = Panel(root, {0, 500}, {900, 60}).Add<RichLabel>();
    label.text = "<link=\"terms\"><#ff0000>Условия</color></link> and also the <link=\"privacy\">Privacy</link>";
    // The text is narrower than its label, so the points are measured from the text itself.
    const Rect ink = label.Layout().area;
    EXPECT_EQ(label.LinkAt({ink.min.x + 10, 500}), "terms");
    EXPECT_EQ(label.LinkAt({ink.max.x - 10, 500}), "privacy");
    // The middle falls on the plain words between the two links.
    EXPECT_EQ(label.LinkAt({0, 500}), std::nullopt);
    EXPECT_EQ(label.LinkAt({ink.min.x + 10, 400}), std::nullopt);
}

}  // namespace
}  // namespace bv
