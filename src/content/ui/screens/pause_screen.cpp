/*
 * Builds the pause dialog and lets a pause freeze the level. Both cards and all four buttons are
 * laid on one screen and start inactive; two presets choose between them. One shows the pause card
 * with its menu and continue buttons, the other the restart question with no and yes. Each preset
 * also hides the other's parts, so they can be applied in either order.
 */
#include "screens/screens/pause_screen.h"

#include "content/sounds/interface_sounds.h"
#include "content/ui/chest_show.h"
#include "content/ui/screen_kit.h"
#include "content/ui/screens/result_screens.h"
#include "engine/core/locator.h"

namespace bv {
namespace {

using namespace ui;

Object& AddCard(Object& screen, std::string name, std::string title, std::string glyph, float height) {
    Object& card = Panel(screen, std::move(name), Centre(0, 30, 680, height));
    Ribbon(card, std::move(title), Top(0, 0, 460, 116), kBlue, 56);
    Image& disc = Shape(card, "Disc", Top(0, 205, 190, 190), kWell, kRound);
    Icon(disc.Owner(), "Glyph", std::move(glyph), Fill(42), kBlue);
    AudioSource& sound = card.Add<AudioSource>();
    sound.clip = sounds::PopUpOpen();
    // Tied to enabling, so a preset that shows the card needs no sound call of its own.
    sound.playOnEnable = true;
    return Part(card, Entrance::Rise).SetActive(false);
}

Object& AddChoice(Object& screen, std::string name, const Place& place, Color color, const Face& face) {
    return Part(ChunkyButton(screen, std::move(name), place, color, face).Owner(), Entrance::Rise).SetActive(false);
}

}  // namespace

void BuildPauseScreen(Object& screen) {
    Object& veil = Veil(screen);
    Object& pause = AddCard(screen, "PauseCard", "PAUSE", "pause", 800);
    Text(pause, "Question", "DO YOU WANT TO EXIT?", Top(0, 365, 600, 90), Plain(42, kSoftInk));
    Object& question = AddCard(screen, "RestartCard", "RESTART?", "restart", 560);
    // The texts are made in the order of the screen's seven numbered labels, from PAUSE to YES, so
    // a label added or moved here shifts those after it.
    Object& menu = AddChoice(screen, "Button_Restart", Centre(0, -70, 540, 124), kBlue, {"MAIN MENU"});
    Object& resume = AddChoice(screen, "Button_Continue", Centre(0, -235, 540, 150), kGreen, {"CONTINUE"});
    Object& no = AddChoice(screen, "Button_Continue_No", Centre(-150, -125, 270, 136), kBlue, {"NO"});
    Object& yes = AddChoice(screen, "Button_Continue_Yes", Centre(150, -125, 270, 136), kGreen, {"YES"});

    auto& rules = screen.Add<PauseScreen>();
    rules.PausePreset = PresetPanel(screen, "PausePreset");
    Preset(*rules.PausePreset).Hide(question).Hide(no).Hide(yes).Show(veil).Show(pause).Show(menu).Show(resume);
    rules.RestartPreset = PresetPanel(screen, "RestartPreset");
    Preset(*rules.RestartPreset).Hide(pause).Hide(menu).Hide(resume).Show(veil).Show(question).Show(no).Show(yes);
}

// Time must go on, since the screens wait in it. The level is the active scene.
void AddPauseMode(Object& object) {
    auto& pause = object.Add<PauseMode>();
    // The scene is looked up at the moment of the pause, not captured here, so the handler still
    // finds the right one after a level change.
    pause.PauseOn.Add([] { Use<Scenes>().Active().SetSuspended(true); });
    pause.PauseOff.Add([] { Use<Scenes>().Active().SetSuspended(false); });
}

}  // namespace bv
