/*
 * Fills the start screen with its settings button, side buttons, sprint bar and a looping hint
 * that shows how to play. SideButton and AddHint build their pieces and register an entrance for
 * each through Part. BuildStartScreen calls MainPreset once all of them exist. Other screens look
 * up these buttons by name, as the storage does with "Button_ShopStorage".
 */
#include "content/ui/screens/daily_screens.h"
#include "content/ui/screens/frame_screens.h"
#include "content/ui/screens/level_widgets.h"
#include "screens/screens/level_screens.h"

namespace bv {
namespace {

using namespace ui;

/// A button at the screen's edge, with its caption below. The rows count down from 0.
Button& SideButton(Object& screen, std::string name, Entrance side, int row, Color color, const Face& face) {
    // Both functions measure inwards from their own corner, so one set of numbers serves both
    // sides. Row 0 sits at 400 and row 1 at 610.
    const auto corner = side == Entrance::FromLeft ? TopLeft : TopRight;
    Button& button = ChunkyButton(screen, std::move(name), corner(98, 400.f + 210 * row, 128, 132), color);
    Icon(button.Owner(), "Icon", face.icon, Centre(0, 9, 100, 100));
    Lettering caption = Outlined(28);
    caption.style.vertical = Align::Start;
    Text(button.Owner(), "Text", face.text, Bottom(0, -28, 184, 76), caption);
    Part(button.Owner(), side, 0.08f * row);
    return button;
}

/// A finger that presses, holds and lets go, over the words for it.
void AddHint(Object& screen) {
    Object& hint = Node(screen, "Hint", Bottom(0, kBannerHeight + 190, 700, 330));
    Object& gesture = Node(hint, "Gesture", Top(0, 70, 0, 0));
    Image& track = Shape(gesture, "Track", Centre(0, 0, 124, 124), kInk.WithAlpha(0.35f), kRound);
    Image& ring = Shape(track.Owner(), "Ring", Fill(), kWhite, kRound);
    ring.hollow = true;
    ring.outline = 13;
    ring.outlineColor = Rgb(0xffe27a);
    ring.fill = Image::Fill::Radial;
    Object& hand = Icon(gesture, "Hand", "hand", Centre(18, -58, 150, 150)).Owner();
    // All tracks share one clock. The finger lands at 0.3 and lifts at 1.3, and the ring fills
    // evenly between those two moments, so a change to one needs the others changed too. The
    // hand's last key at 1.8 repeats its pose of 1.55, which makes the pause before the next
    // round.
    gesture.Add<Animator>()
        .AddState("Hold")
        .Offset(hand, {{0, {26, -30, 0}}, {0.3f, {}}, {1.3f, {}}, {1.55f, {26, -30, 0}}, {1.8f, {26, -30, 0}}})
        .Scale(hand, {{0, 1.12f}, {0.3f, 0.92f}, {1.3f, 0.92f}, {1.55f, 1.12f}})
        .Scale(track.Owner(), {{0.2f, 0.3f}, {0.4f, 1, Ease::Overshoot}, {1.3f, 1}, {1.55f, 1.5f}})
        .Alpha(track.Owner(), {{0.2f, 0}, {0.35f, 1}, {1.3f, 1}, {1.55f, 0}})
        .Drive({{0.3f, 0}, {1.3f, 1, Ease::Linear}}, [ring = Ref(ring)](float held) { ring->fillAmount = held; })
        .Loop();
    Text(hint, "Text", "TAP & HOLD TO GROW, RELEASE TO FALL", Bottom(0, 56, 720, 136), Outlined(48));
    Part(hint, Entrance::Rise, 0.15f);
}

}  // namespace

// The middle is the level's.
void BuildStartScreen(Object& screen) {
    screen.Add<StartScreen>();
    Part(IconButton(screen, "Button_Settings", TopLeft(80, 84, 104, 108), "settings").Owner(), Entrance::Drop);
    SideButton(screen, "Button_Shop", Entrance::FromLeft, 0, kViolet, {"SHOP", "shop"});
    SideButton(screen, "Button_ShopStorage", Entrance::FromLeft, 1, kBlue, {"BLADES", "storage"});
    SideButton(screen, "Button_DailyMissions", Entrance::FromRight, 0, kGreen, {"MISSIONS", "missions"});
    Part(AddSprintBar(screen, Top(0, 222, 700, 120)), Entrance::Drop, 0.08f);
    // Finds the button by name, so it has to come after the SideButton call that makes it.
    DressMissionsButton(*screen.FindChild("Button_DailyMissions"));
    SkipLabelsTo(screen, 15);
    AddHint(screen);
    MainPreset(screen);
}

}  // namespace bv
