#include "screens/screens/pause_screen.h"

#include "content/sounds/result_clips.h"
#include "content/ui/chest_show.h"
#include "content/ui/screens/result_parts.h"
#include "content/ui/screens/result_screens.h"
#include "engine/core/locator.h"
#include "screens/framework/ui_base_class.h"

namespace bv {
namespace {

using namespace ui;

/// Comes and goes with the others about the middle of the screen, so that they move as one.
void Zooms(Object& part) {
    const Vec3 toMiddle(-RectOf(part).AnchoredPosition(), 0);
    Animator& animator = part.Add<Animator>();
    animator.AddState("Show")
        .Scale(part, {{0, 0}, {0.3f, 1, Ease::Overshoot}})
        .Offset(part, {{0, toMiddle}, {0.3f, {}, Ease::Overshoot}});
    animator.AddTriggeredState(UIBaseClass::HideAnimatorTrigger)
        .Scale(part, {{0, 1}, {0.18f, 0, Ease::In}})
        .Offset(part, {{0, {}}, {0.18f, toMiddle, Ease::In}});
    part.Add<UIBaseClass>();
}

Object& AddCard(Object& screen, std::string name, std::string title, std::string glyph, float height) {
    Object& card = Panel(screen, std::move(name), Centre(0, 30, 680, height));
    Ribbon(card, std::move(title), Top(0, 10, 580, 124), kBlue, 62);
    Image& disc = Shape(card, "Disc", Top(0, 205, 190, 190), kWell, kRound);
    Icon(disc.Owner(), "Glyph", std::move(glyph), Fill(42), kBlue);
    AudioSource& sound = card.Add<AudioSource>();
    sound.clip = result_clips::Swish();
    sound.playOnEnable = true;
    Zooms(card);
    return card;
}

Object& AddChoice(Object& screen, std::string name, const Place& place, Color color, const Face& face) {
    Object& button = ChunkyButton(screen, std::move(name), place, color, face).Owner();
    Zooms(button);
    return button;
}

}  // namespace

void BuildPauseScreen(Object& screen) {
    Object& dim = Dimmer(screen).Owner();
    FadeIn(dim);
    dim.Get<Animator>()->AddTriggeredState(UIBaseClass::HideAnimatorTrigger).Alpha(dim, {{0, 1}, {0.2f, 0}});
    dim.Add<UIBaseClass>();

    Object& pause = AddCard(screen, "PauseCard", "PAUSE", "pause", 800);
    Text(pause, "Question", "DO YOU WANT TO EXIT?", Top(0, 365, 600, 90), Plain(42, kSoftInk));
    Object& question = AddCard(screen, "RestartCard", "RESTART?", "restart", 560);
    Object& menu = AddChoice(screen, "Button_Restart", Centre(0, -70, 540, 124), kBlue, {"MAIN MENU"});
    Object& resume = AddChoice(screen, "Button_Continue", Centre(0, -235, 540, 150), kGreen, {"CONTINUE"});
    Object& no = AddChoice(screen, "Button_Continue_No", Centre(-150, -125, 270, 136), kBlue, {"NO"});
    Object& yes = AddChoice(screen, "Button_Continue_Yes", Centre(150, -125, 270, 136), kGreen, {"YES"});

    auto& rules = screen.Add<PauseScreen>();
    rules.PausePreset = Arrangement(screen, "PausePreset", {{dim}, {pause}, {menu}, {resume}}, {question, no, yes});
    rules.RestartPreset = Arrangement(screen, "RestartPreset", {{dim}, {question}, {no}, {yes}}, {pause, menu, resume});
}

// Time must go on, since the screens wait in it. The level is the active scene.
void AddPauseMode(Object& object) {
    auto& pause = object.Add<PauseMode>();
    pause.PauseOn.Add([] { Use<Scenes>().Active().SetSuspended(true); });
    pause.PauseOff.Add([] { Use<Scenes>().Active().SetSuspended(false); });
}

}  // namespace bv
