/*
 * Fills the settings dialog with two switches and two buttons and connects them to the music and
 * the screens manager. A tap on a switch row reaches its button, and the toggle's on and off
 * events then swap the icon; for sound they also start or stop the music loop. Closing and the
 * other dialogs go through the manager.
 */
#include "screens/screens/settings_screen.h"

#include "content/sounds/interface_sounds.h"
#include "content/ui/screens/frame_screens.h"
#include "gameplay/sound/music.h"
#include "localisation/tables/language_choice.h"

namespace bv {
namespace {

using namespace ui;

/// The whole row takes the tap. The icon has a twin whose name ends in "_off".
screens::Toggle& AddSwitch(Object& screen, std::string name, const Place& place, const Face& face) {
    Image& well = Shape(screen, std::move(name), place, kWell, 36);
    // The button sits on this same object, and the well is what catches taps for it across the
    // whole row.
    well.raycastTarget = true;
    Object& row = well.Owner();
    Object& badge = Shape(row, "Badge", Left(68, 0, 92, 92), kBlue, kRound).Owner();
    const Ref<Image> icon = Icon(badge, "Icon", face.icon, Fill(17));
    // The insets clear the parts on either side: the badge ends at 68 + 46 = 114 from the left,
    // and the track begins 94 + 68 = 162 from the right.
    Text(row, "Text", face.text, Fill(134, 12, 180, 12), Plain(42).Aligned(Align::Start));

    Image& track = Shape(row, "Track", Right(94, 0, 136, 76), kGreen, kRound);
    track.outline = 4;
    track.outlineColor = kInk;
    Object& handle = Node(track.Owner(), "Handle", Centre(0, 0, 64, 64));
    Image& knob = Shape(handle, "Knob", Centre(0, 2.2f, 62, 62), kPaper, kRound);
    knob.bottomColor = kWell;
    knob.outline = 4;
    knob.outlineColor = kInk;

    Button& button = row.Add<Button>();
    button.pressedScale = 0.98f;
    auto& toggle = row.Add<screens::Toggle>();
    toggle._handle = RectOf(handle);
    toggle._togglePanel = track;
    toggle.TurnOnColor = kGreen;
    toggle.TurnOffColor = kGrey;
    // The icon name is copied into the handlers, because the face is a temporary of the caller and
    // is gone when a switch is flipped.
    toggle.ThenTurnOn.Add([icon, sprite = face.icon] { icon->sprite = sprite; });
    toggle.ThenTurnOff.Add([icon, sprite = face.icon + "_off"] { icon->sprite = sprite; });
    button.onClick.Add([] { sounds::Play(sounds::SwitchFlip()); });
    Part(row, Entrance::Rise);
    return toggle;
}

}  // namespace

void BuildSettingsScreen(Object& screen, MorvenexScreensManager& manager) {
    screen.Add<SettingsScreen>();
    const PopUp popUp = AddPopUp(screen, {700, 760}, "SETTINGS");
    CloseButton(screen, popUp).onClick.Add(manager, &MorvenexScreensManager::HideSettingsScreen);
    screens::Toggle& sound = AddSwitch(screen, "Toggle_Sound", popUp.At(0, 170, 612, 128), {"SOUND", "sound"});
    // The loop component lives on the settings screen itself, and just the sound switch drives it.
    auto& music = screen.Add<LevelLoopForScrees>();
    sound.ThenTurnOn.Add(music, &LevelLoopForScrees::ActiveLoop);
    sound.ThenTurnOff.Add(music, &LevelLoopForScrees::DisactiveLoop);
    AddSwitch(screen, "Toggle_Haptic", popUp.At(0, 318, 612, 128), {"VIBRATION", "haptics"});

    Button& rate = ChunkyButton(screen, "Button_Rate", popUp.At(0, 486, 612, 116), kViolet,
                                {MorvenexL10NFactory::Create()->RateUs(), "star"});
    // The rating dialog is drawn below the settings, so they make way.
    rate.onClick.Add(manager, &MorvenexScreensManager::HideSettingsScreen);
    rate.onClick.Add(manager, &MorvenexScreensManager::ShowRateUsScreen);
    Button& privacy =
        ChunkyButton(screen, "Button_GDPR", popUp.At(0, 630, 612, 116), kBlue, {"Data protection", "shield"});
    // Unlike the rating button, this one leaves the settings open.
    privacy.onClick.Add(manager, &MorvenexScreensManager::ShowGDPRScreen);
    for (Button* button : {&rate, &privacy}) Part(button->Owner(), Entrance::Rise);
    MainPreset(screen);
}

}  // namespace bv
