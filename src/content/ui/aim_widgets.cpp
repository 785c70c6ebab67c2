/*
 * Builds the aiming bar, the aiming dial, the hand hints and the prize banner that finishes lay
 * over a level. Each gets a layer of its own beside the "ControlPanel" object, which must exist
 * before any of these calls. The bar and the dial catch taps across their layer and drive their
 * pointer with a looping Animator, and the finish's component gets a reference to that pointer.
 * Most pieces start hidden, so the caller decides when they appear.
 */
#include "content/ui/aim_widgets.h"

#include "content/finishes/score_blocks.h"
#include "content/ui/kit.h"
#include "engine/scene/find.h"
#include "gameplay/finishes/aimed_run_up.h"
#include "gameplay/finishes/throwing_finish.h"

namespace bv {
namespace {

using namespace ui;

constexpr float kSweepSeconds = 1;  // from one end to the other
// Keeps the hand, and what is placed relative to it, clear of the banner at the bottom edge.
constexpr float kHandHeight = kBannerHeight + 110;

Object& Layer(std::string name) {
    return Node(*FindByName("ControlPanel")->Parent(), std::move(name));
}

// An image has to be there to receive touches, so a clear one is added. Layers without it, such as
// the hints, leave touches alone.
Object& TakeEveryTap(Object& layer) {
    layer.Add<Image>().color = kClear;
    layer.Get<Image>()->raycastTarget = true;
    return layer;
}

// The hand goes down in 0.15 s, stays down for pressSeconds and then lifts while the ring spreads
// and fades. With 0.05 it lifts at 0.2 s and the loop lasts 0.7 s; with 0.9 it lifts at 1.05 s and
// the loop lasts 1.55 s.
Object& AddHand(Object& parent, float pressSeconds, float x = 0) {
    Object& hint = Node(parent, "Hint", Bottom(x, kHandHeight, 150, 150));
    Object& ring = Icon(hint, "Ripple", "ring", Centre(-16, 58, 150, 150)).Owner();
    Object& hand = Icon(hint, "Hand", "hand", Fill()).Owner();
    const float up = 0.15f + pressSeconds;
    hint.Add<Animator>()
        .AddState("Press")
        .Scale(hand, {{0, 1.1f}, {0.15f, 0.9f}, {up, 0.9f}, {up + 0.2f, 1.1f}})
        .Scale(ring, {{0.14f, 0}, {up + 0.3f, 1.2f, Ease::Out}})
        .Alpha(ring, {{up, 1}, {up + 0.3f, 0}})
        .Lasting(up + 0.5f)
        .Loop();
    return hint;
}

/// What the best aim is for.
void AddGoal(Object& parent, float y) {
    Pulse(Icon(parent, "Goal", "crystal_pile", Centre(0, y, 120, 120)).Owner(), 0.14f);
}

}  // namespace

FinalAimTask& AddAimBar() {
    constexpr float kReach = 290;
    constexpr int kCells = 9;
    Object& layer = TakeEveryTap(Layer("FinalAimTask").SetActive(false));
    Object& bar = Node(layer, "Bar", Bottom(0, kHandHeight + 210, 2 * kReach + 60, 104));
    PopIn(bar);
    Shape(bar, "Edge", Fill(-7), kInk, 43);
    Shape(bar, "Face", Fill(), kPaper, 36);
    for (int cell = 0; cell < kCells; ++cell) {
        // The count is odd, so one cell is in the middle. Offsets run from -4 to 4: the middle has
        // merit 1 and is 82 high, offset 2 has 0.5 and 64, and the ends have 0 and 46.
        const float offset = cell - kCells / 2, merit = 1 - std::abs(offset) / (kCells / 2);
        const Color color = ScoreColor(merit);
        Shape(bar, "Cell", Centre(offset * 68, 0, 62, 46 + 36 * merit), color.Lighter(0.2f), 16).bottomColor =
            color;
    }
    AddGoal(bar, 118);
    Object& handle = Node(bar, "Handle", Centre(0, 0, 28, 140));
    Shape(handle, "Edge", Fill(-7), kInk, kRound);
    Shape(handle, "Face", Fill(), kPaper, kRound);
    AddHand(layer, 0.05f);

    const Vec3 end = kRight * kReach;
    layer.Add<Animator>()
        .AddState("Swing")
        .Offset(handle, {{0, -end}, {kSweepSeconds, end, Ease::Linear}, {2 * kSweepSeconds, -end, Ease::Linear}})
        .Loop();
    FinalAimTask& task = layer.Add<FinalAimTask>();
    // The same reach as the swing above, so the task's range matches where the handle can go.
    // Change them together.
    task._maxXPoint = kReach;
    task._handle = RectOf(handle);
    return task;
}

void AddAimPanel() {
    Object& layer = Layer(AimPanel::AimPanelName).SetActive(false);
    Object& face = TakeEveryTap(Node(layer, "Face").SetActive(false));
    Object& dial = Icon(face, "Dial", "aim_dial", Bottom(0, kHandHeight + 70, 510, 306)).Owner();
    PopIn(dial);
    AddGoal(dial, 178);
    Object& arrow = Node(dial, "Arrow", Centre(0, -119, 10, 10));
    // The needle is centred 91 above the arrow's origin, so turning the arrow swings it about a
    // point near its foot.
    Icon(arrow, "Needle", "aim_needle", Centre(0, 91, 84, 252));
    AddHand(face, 0.05f, -270);

    const Vec3 end = kForward * ThrowingFinishAim::_worstAngle;
    Animator& swing = layer.Add<Animator>();
    // Enabling the animator is what opens the dial: the first key of "Swing" activates the face,
    // and the arrow starts from the worst angle.
    swing.SetEnabled(false);
    swing.AddState("Swing")
        .Active(face, 0, true)
        .Rotation(arrow, {{0, end}, {kSweepSeconds, -end, Ease::Linear}, {2 * kSweepSeconds, end, Ease::Linear}})
        .Loop();
    layer.Add<ThrowingFinishAim>()._arrowObject = arrow;
    // Activated only now, when the arrow has been handed to the component. The face stays hidden
    // until the swing runs.
    layer.SetActive(true);
}

Object& AddTapHint() {
    return AddHand(Layer("TapHint"), 0.05f).SetActive(false);
}

// The longer press is what tells this hint from the tap. The hand is returned, not its layer, so
// the caller switches the hand.
Object& AddHoldHint() {
    return AddHand(Layer("HoldHint"), 0.9f).SetActive(false);
}

std::function<void(int)> AddPrizeBanner() {
    Object& banner = Node(Layer("Prize"), "Banner", Top(0, 300, 420, 160)).SetActive(false);
    Spin(Icon(banner, "Rays", "rays", Centre(-125, 0, 300, 300), kGold.Lighter(0.4f)).Owner(), 5);
    Icon(banner, "Crystal", "crystal", Centre(-125, 0, 140, 140));
    RichLabel& amount =
        RichText(banner, "Amount", "", Centre(100, 0, 300, 170), Outlined(124).Aligned(Align::Start));
    banner.Add<Animator>().AddState("Show").Scale(banner, {{0, 0.5f}, {0.25f, 1, Ease::Overshoot}});
    return [banner = Ref(banner), amount = Ref(amount)](int reward) {
        amount->text = std::to_string(reward);
        // Switching off and on restarts "Show", so a new amount pops again even when the banner is
        // already up.
        banner->SetActive(false).SetActive(true);
    };
}

}  // namespace bv
