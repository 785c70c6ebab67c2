/*
 * Builds the screen for a failed level, which offers a revive beside a draining ring or else a tap
 * to go on. The parts that depend on the outcome are created inactive, and presets decide which of
 * them show. The main preset has one side with the revive and one without, and the time-out preset
 * ends in the same state as the latter.
 */
#include "screens/screens/fail_screen.h"

#include "content/sounds/result_clips.h"
#include "content/ui/chest_show.h"
#include "content/ui/screens/result_parts.h"
#include "content/ui/screens/result_screens.h"
#include "gameplay/sound/sound_controller.h"
#include "screens/effects/dark_background.h"

namespace bv {
namespace {

using namespace ui;

const Place kHeartPlace = Centre(0, 90, 400, 400);

/// A beating heart in the ring that drains, which is returned. The whole is a button.
Image& AddRing(Object& screen) {
    // The plate is the button and the ring is its child. The ring is what the caller gets, because
    // the timer needs the image whose radial fill drains.
    Image& plate = Shape(screen, "Button_Continue", kHeartPlace, kInk, kRound);
    plate.raycastTarget = true;
    Object& button = plate.Owner();
    button.Add<Button>();
    Ring(button, "Track", 384, 34, Rgb(0x34447c));
    Image& ring = Ring(button, "Timer", 384, 34, kGold);
    ring.fill = Image::Fill::Radial;
    ring.Owner().Add<TimerSoundController>()._timer = result_clips::Swish();
    Shape(button, "Well", Fill(50), kPaper, kRound).bottomColor = Rgb(0xffd6dd);

    Object& heart = Icon(button, "Heart", "life", Centre(0, -8, 220, 220)).Owner();
    Clip& beat = heart.Add<Animator>().AddState("Beat");
    // The last key is at 0.8 but the clip lasts 1, so the heart rests between beats. The sound
    // starts at 0.3, together with the first swell.
    beat.Scale(heart, {{0.3f, 1}, {0.38f, 1.16f}, {0.5f, 1}, {0.58f, 1.1f}, {0.8f, 1}}).Lasting(1).Loop();
    SoundAt(beat, 0.3f, heart, result_clips::Heartbeat());
    Part(button, Entrance::Pop).SetActive(false);
    return ring;
}

Object& AddBrokenHeart(Object& screen) {
    Object& heart = Icon(screen, "BrokenHeart", "life_lost", kHeartPlace).Owner().SetActive(false);
    Clip& show = heart.Add<Animator>().AddState("Show");
    show.Scale(heart, {{0, 0.55f}, {0.3f, 1, Ease::Overshoot}})
        .Rotation(heart, {{0.1f, {}}, {0.2f, {0, 0, 8}}, {0.32f, {0, 0, -6}}, {0.5f, {}}});
    SoundAt(show, 0, heart, result_clips::HeartBreak());
    return heart;
}

/// The whole screen takes the tap; the round button only says so.
Object& AddTryAgain(Object& screen) {
    Image& area = Shape(screen, "Button_TapToTryAgain", Fill(), kClear);
    area.raycastTarget = true;
    Object& button = area.Owner();
    // A pressed scale of 1 keeps this full-screen area, with the disc and the text in it, from
    // shrinking under the finger.
    button.Add<Button>().pressedScale = 1;
    Image& disc = Shape(button, "Disc", Centre(0, -280, 168, 168), kGreen.Lighter(0.25f), kRound);
    disc.bottomColor = kGreen.Darker(0.1f);
    disc.outline = 6;
    disc.outlineColor = kInk;
    Icon(disc.Owner(), "Icon", "restart", Fill(34));
    Beckon(disc.Owner());
    Text(button, "Text", "TAP TO CONTINUE", Centre(0, -440, 740, 100), Outlined(52));
    return Part(button, Entrance::Fade).SetActive(false);
}

}  // namespace

void BuildFailScreen(Object& screen) {
    auto& rules = screen.Add<FailScreen>();
    rules._waitingTime = 5;
    Object& veil = Veil(screen, 0.76f);
    veil.Get<DarkBackground>()->_color = Rgb(0x2c123d);
    Object& title = AddTitle(screen, "LEVEL FAILED", 450, kRed);
    rules._timerImage = AddRing(screen);
    // AddRing gave the draining image, so its parent is the whole round button. The presets must
    // hide that, or the heart and the plate would stay behind.
    Object& ring = *rules._timerImage->Owner().Parent();
    Object& broken = AddBrokenHeart(screen);

    Object& revive = Part(Node(screen, "ContinueArea"), Entrance::Fade).SetActive(false);
    Beckon(RewardedButton(revive, "Button_Continue_Active", Centre(0, -270, 540, 156), "CONTINUE").Owner());
    rules.ContinueEvent.Add(revive.Add<ReturnButton>(), &ReturnButton::ReturnPlayer);
    SkipLabelsTo(screen, 38);
    Object& noThanks = TextButton(screen, "Button_NoThanks", Centre(0, -430, 480, 104), "NO THANKS").Owner();
    Part(noThanks, Entrance::Fade).SetActive(false);
    Object& tryAgain = AddTryAgain(screen);

    // The delays keep a finger that is still playing from choosing by accident.
    const auto noRevive = [&](Preset preset) {
        // Serves both the main preset without ads and the time-out, so the two cannot differ. The
        // broken heart takes the very place of the ring, which is why one is hidden whenever the
        // other is shown.
        preset.Hide(ring).Hide(revive).Hide(noThanks).Show(veil).Show(title).Show(broken).Show(tryAgain, 0.5f);
    };
    Object& main = PresetPanel(screen, "MainPreset", {.adsDependent = true});
    // The revive comes at 0.3 and the way to decline it at 0.8, so the offer is seen first.
    Preset(main, true)
        .Hide(broken)
        .Hide(tryAgain)
        .Show(veil)
        .Show(title)
        .Show(ring)
        .Show(revive, 0.3f)
        .Show(noThanks, 0.8f);
    noRevive(Preset(main, false));
    rules.MainPreset = main;
    rules.TimeOutPreset = PresetPanel(screen, "TimeOutPreset");
    noRevive(Preset(*rules.TimeOutPreset));
}

}  // namespace bv
