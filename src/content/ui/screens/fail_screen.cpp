#include "screens/screens/fail_screen.h"

#include "content/sounds/result_clips.h"
#include "content/ui/chest_show.h"
#include "content/ui/screens/result_parts.h"
#include "content/ui/screens/result_screens.h"
#include "gameplay/sound/sound_controller.h"
#include "screens/framework/screen_presets.h"

namespace bv {
namespace {

using namespace ui;

const Place kHeartPlace = Centre(0, 90, 400, 400);

/// A beating heart in the ring that drains, which is returned. The whole is a button.
Image& AddRing(Object& screen) {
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
    beat.Scale(heart, {{0.3f, 1}, {0.38f, 1.16f}, {0.5f, 1}, {0.58f, 1.1f}, {0.8f, 1}}).Lasting(1).Loop();
    SoundAt(beat, 0.3f, heart, result_clips::Heartbeat());
    PopIn(button);
    return ring;
}

Object& AddBrokenHeart(Object& screen) {
    Object& heart = Icon(screen, "BrokenHeart", "life_lost", kHeartPlace).Owner();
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
    button.Add<Button>().pressedScale = 1;
    Image& disc = Shape(button, "Disc", Centre(0, -280, 168, 168), kGreen.Lighter(0.25f), kRound);
    disc.bottomColor = kGreen.Darker(0.1f);
    disc.outline = 6;
    disc.outlineColor = kInk;
    Icon(disc.Owner(), "Icon", "restart", Fill(34));
    Beckon(disc.Owner());
    Text(button, "Text", "TAP TO CONTINUE", Centre(0, -440, 740, 100), Outlined(52));
    FadeIn(button);
    return button;
}

}  // namespace

void BuildFailScreen(Object& screen) {
    auto& rules = screen.Add<FailScreen>();
    rules._waitingTime = 5;
    Image& dimmer = Dimmer(screen);
    dimmer.color = Rgb(0x2c123d, 0.74f);
    Object& dim = dimmer.Owner();
    FadeIn(dim);
    Object& title = AddTitle(screen, "LEVEL FAILED", 450, kRed);
    rules._timerImage = AddRing(screen);
    Object& ring = *rules._timerImage->Owner().Parent();
    Object& broken = AddBrokenHeart(screen);

    Object& revive = Node(screen, "ContinueArea");
    Beckon(RewardedButton(revive, "Button_Continue_Active", Centre(0, -270, 540, 156), "CONTINUE").Owner());
    rules.ContinueEvent.Add(revive.Add<ReturnButton>(), &ReturnButton::ReturnPlayer);
    Text(screen, "Spare", "", Fill(), Plain(40)).Owner().SetActive(false);
    Object& noThanks = TextButton(screen, "Button_NoThanks", Centre(0, -430, 480, 104), "NO THANKS").Owner();
    FadeIn(noThanks);
    Object& tryAgain = AddTryAgain(screen);

    // The delays keep a finger that is still playing from choosing by accident.
    const std::vector<Shown> noRevive{{dim}, {title}, {broken}, {tryAgain, 0.5f}};
    Object& main = Node(screen, "MainPreset");
    Arrange(main, {{dim}, {title}, {ring}, {revive, 0.3f}, {noThanks, 0.8f}}, {broken, tryAgain}, true);
    Arrange(main, noRevive, {ring, revive, noThanks}, false);
    main.Get<ScreenStateReader>()->_adsDependent = true;
    rules.MainPreset = main;
    rules.TimeOutPreset = Arrangement(screen, "TimeOutPreset", noRevive, {ring, revive, noThanks});
}

}  // namespace bv
