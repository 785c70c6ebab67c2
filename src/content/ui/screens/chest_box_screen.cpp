/*
 * Builds the two chest screens and the widget that shows progress towards a chest. Both screens go
 * through the same furnishing code and differ in prize groups, crystal range, look and whether
 * opening is free. The show is one animator: the chest drops, rattles in a loop, and opens on a
 * trigger, with light, flash, fireworks and prize timed from the moment the lid gives way. The
 * button panels begin inactive and are handed to the screen component.
 */
#include "progression/chests/chest_box_screen.h"

#include "content/catalogue/item_ids.h"
#include "content/sounds/chest_clips.h"
#include "content/ui/chest_show.h"
#include "content/ui/screens/chest_screens.h"
#include "progression/chests/chest_box_progress.h"
#include "progression/chests/chest_sounds.h"
#include "screens/framework/screen_layout.h"
#include "screens/framework/screen_presets.h"

namespace bv {
namespace {

using namespace ui;

constexpr float kLidTime = 0.95f;  // seconds after the tap
// Heights from the middle of the show: the floor the chest lands on, and the place where the prize
// comes to rest.
constexpr float kFloor = -190, kPrizeHeight = 270;

void AddSounds(Object& screen) {
    auto& sounds = screen.Add<ChestBoxSoundController>();
    sounds.key = chest_clips::Key();
    sounds.openChest = chest_clips::Open();
    sounds.fallChest = chest_clips::Fall();
    sounds.flash = chest_clips::Flash();
}

/// The number is the label, and a heap of crystals lies above it.
Label& CrystalsPrize(Object& parent) {
    Label& amount = Text(parent, "Text_Diamonds", "0", Centre(0, 0, 260, 300), Outlined(72));
    // The number sits at the bottom of its box, which leaves the space above it to the heap. The
    // heap is its child, so both appear together.
    amount.style.vertical = Align::End;
    Icon(amount.Owner(), "Heap", "crystal_pile", Centre(0, 36, 210, 210));
    amount.Owner().SetActive(false);
    return amount;
}

/// The chest drops onto its dais and rattles until it is opened; then its prize rises out of it into the light.
void AddShow(Object& panel, ChestBoxScreen& box, ChestLook look) {
    Object& show = Node(panel, "Show");
    // Next after the backdrop, so that it shines behind the title.
    Object& light = Sunburst(panel, Centre(0, 0, 1100, 1100), kSunlight.WithAlpha(0.75f)).SetSiblingIndex(1);
    Object& stage = Stage(show, {0, kFloor}, 205);
    Dais(stage, look == ChestLook::Royal ? Rgb(0x4a3fd0) : Rgb(0xe8385a));
    const ChestModel chest = StandChest(stage, look);
    box._crystalsInChest = chest.treasure;
    Object& flash = Icon(show, "Flash", "glow", Centre(0, kFloor + 270, 520, 520), Rgb(0xfff6c9)).Owner();
    Twinkles(show, {380, 460}, 7);
    ParticleSystem& fireworks = Fireworks(show, {0, kFloor + 240}, 1);
    Object& prize = Node(show, "Prize", Centre(0, kPrizeHeight, 0, 0)).SetLocalScale(1.6f).SetActive(false);
    box._prizePoint = Node(prize, "PrizePoint", Centre(0, 0, 0, 0));
    // The floating has its own animator on a child, so that it does not compete with the opening
    // clip, which moves and scales the prize itself.
    box._prizePoint->Add<Animator>()
        .AddState("Float")
        .Offset(*box._prizePoint, {{0, {}}, {1.2f, {0, 12, 0}}, {2.4f, {}}})
        .Rotation(*box._prizePoint, {{0, {0, -14, 0}}, {1.2f, {0, 14, 0}}, {2.4f, {0, -14, 0}}})
        .Loop();
    box._diamondPrizeText = CrystalsPrize(show);

    auto& sounds = show.Add<ChestBoxSoundEvents>();
    Animator& animator = show.Add<Animator>();
    box._animator = animator;
    // The chest falls from 7 units up and lands at 0.4, when the sound plays. It is flattest at
    // 0.44, hops 0.2 high and lies still at 0.64, while the squash eases out until 0.8.
    animator.AddState("Drop")
        .Position(chest.body,
                  {{0, {0, 7, 0}}, {0.4f, {}, Ease::In}, {0.52f, {0, 0.2f, 0}, Ease::Out}, {0.64f, {}, Ease::In}})
        .Stretch(chest.body,
                 {{0.38f, {0.9f, 1.15f, 0.9f}}, {0.44f, {1.18f, 0.76f, 1.18f}}, {0.8f, Vec3(1), Ease::Overshoot}})
        .Scale(light, {{0.4f, 0}, {0.8f, 0.9f, Ease::Out}})
        .Scale(flash, {{0, 0}})
        .Call(0.4f, sounds, &ChestBoxSoundEvents::PlayChestFall);
    // Wait follows Drop by itself and repeats every 1.7 seconds until the Open trigger ends it.
    Rattle(animator.Then("Drop", "Wait").AddState("Wait").Lasting(1.7f).Loop(), chest, 0.6f, 6);

    Clip& open = animator.AddTriggeredState("Open");
    Unlock(open, chest, sounds, kLidTime);
    // The prize leaves the chest at 1.03, slightly after the lid, so that the flash is already
    // growing and covers its appearance.
    const float out = kLidTime + 0.08f;
    // The light follows the prize up to 270. The prize begins at -190 + 240 - 270 = -220 from its
    // own place, which is 50 from the middle and the very point the fireworks burst from, and it
    // arrives at 1.63.
    open.Scale(light, {{0, 0.9f}, {kLidTime, 0.5f}, {out + 0.4f, 1.1f, Ease::Overshoot}})
        .Offset(light, {{kLidTime, {}}, {out + 0.5f, {0, kPrizeHeight, 0}, Ease::Out}})
        .Scale(flash, {{kLidTime, 0}, {out + 0.08f, 3, Ease::Out}, {out + 0.6f, 0.8f}})
        .Alpha(flash, {{out + 0.08f, 1}, {out + 0.6f, 0.15f}})
        .Scale(stage, {{out, 1}, {out + 0.6f, 0.74f}})
        .Offset(stage, {{out, {}}, {out + 0.6f, {0, -70, 0}}})
        .Call(out, fireworks, &ParticleSystem::Play)
        .Active(prize, out, true)
        .Offset(prize, {{out, {0, kFloor + 240 - kPrizeHeight, 0}}, {out + 0.6f, {}, Ease::Overshoot}})
        .Scale(prize, {{out, 0.1f}, {out + 0.6f, 1, Ease::Overshoot}});
}

void AddButtons(Object& panel, ChestBoxScreen& box) {
    // The main button of all three panels has this one place, so a change of panel looks like a
    // change of button.
    const Place main = Centre(0, -490, 520, 150);
    Object& forAd = Node(panel, "OpenForAdPreset").SetActive(false);
    box._openForAdPreset = forAd;
    box._getPrizeButton = RewardedButton(forAd, "Button_GetPrize", main, "OPEN");
    Object& video = box._getPrizeButton->Owner();
    Object& mark = video.FindChild("Icon")->SetName(ChestBoxScreen::AdsOnImageName);
    // Takes its position from the other mark, so the two are interchangeable. The names matter as
    // well, since they are the constants of ChestBoxScreen.
    Icon(video, ChestBoxScreen::AdsOffImageName, "no_signal", Left(RectOf(mark).AnchoredPosition().x, 7, 72, 72));
    PopIn(video, 0.5f);
    // Comes 0.7 seconds after the main button, which is seen alone first.
    box._noThanksButton = TextButton(forAd, "Button_NoThanks", Centre(0, -630, 460, 100), "NO THANKS");
    PopIn(box._noThanksButton->Owner(), 1.2f);

    box._openForFreePreset = Node(panel, "OpenForFreePreset").SetActive(false);
    box._openForFreeButton = ChunkyButton(*box._openForFreePreset, "Button_OpenForFree", main, kGreen, {"OPEN"});
    PopIn(box._openForFreeButton->Owner(), 0.5f);

    box._openClickedPreset = Node(panel, "OpenClickedPreset").SetActive(false);
    box._nextButton = ChunkyButton(*box._openClickedPreset, "Button_Next", main, kGreen, {"PICK UP"});
    // 0.95 + 0.7 = 1.65, just after the prize has come to rest at 1.63.
    PopIn(box._nextButton->Owner(), kLidTime + 0.7f);
}

// Takes the base class, so both kinds of screen can use it. Their own settings are made before the
// call; this adds what they share. The backdrop must stay the first thing put into the panel,
// because AddShow slips the light in right behind it.
void Furnish(Object& screen, ChestBoxScreen& box, ChestLook look) {
    box._useGroup = true;
    AddSounds(screen);
    Object& panel = Node(screen, "MainPanel");
    panel.Add<ScreenStatePreset>();
    panel.Add<ScreenStateReader>()._mainPreset = true;
    Backdrop(panel, "Backdrop", Rgb(0x7a3cf0), Rgb(0x1c1660));
    PopIn(Ribbon(panel, "FREE\nGIFT", Centre(0, 610, 500, 200), kRed, 72), 0.1f);
    AddShow(panel, box, look);
    AddButtons(panel, box);
    screen.GetOrAdd<UIScreensLayer>().SetLayer();
}

}  // namespace

void BuildChestBoxScreen(Object& screen) {
    auto& box = screen.Add<ChestBoxScreen>();
    box._prizeGroupId = {items::kRareBlades.group, items::kEpicBlades.group, items::kCommonBlades.group};
    box._diamondsRange = {300, 601};
    Furnish(screen, box, ChestLook::Royal);
}

void BuildDailyChestBoxScreen(Object& screen) {
    auto& box = screen.Add<CustomChestBoxScreen>();
    box._prizeGroupId = {items::kEpicBlades.group, items::kSkins.group};
    box._diamondsRange = {600, 1001};
    box._openForFree = true;
    Furnish(screen, box, ChestLook::Crystal);
}

// Two equal chests stand on the same spot, a dark one and, after it, a coloured one inside a mask.
// Changing the height of the masked window uncovers more or less of the coloured chest, from the
// bottom up.
Object& AddChestBoxProgress(Object& parent, const Place& place) {
    constexpr float kUnit = 170, kHeight = 372, kFoot = 50;  // the chest's nearest corner is below its origin
    Object& root = Node(parent, "ChestBoxProgress", place);
    Sunburst(root, Centre(0, 40, 760, 760), kSunlight.WithAlpha(0.55f));
    const auto addChest = [&](std::string name) -> Object& {
        Object& window = Node(root, std::move(name), Centre(0, 0, 520, kHeight));
        // With the pivot on the bottom edge, at 40 - 186 = -146, a new height moves only the top
        // of the window.
        RectOf(window).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 40 - kHeight / 2});
        Object& stage = Stage(window, {}, kUnit);
        // Anchored to the bottom edge too, so the chest keeps still while its window changes
        // height and the two chests stay aligned.
        RectOf(stage).SetAnchors({0.5f, 0}, {0.5f, 0}).SetAnchoredPosition({0, kFoot});
        StandChest(stage, ChestLook::Royal);
        return window;
    };
    const MaterialRef shadow = MakeMaterial({.color = {0.2f, 0.2f, 0.24f}, .emission = {0.1f, 0.13f, 0.3f}});
    // One shared material replaces those of the parts, which leaves just the chest's shape in
    // shadow.
    for (const auto& part : addChest("Empty").GetAllInChildren<MeshRenderer>(Among::All)) part->material = shadow;
    Object& full = addChest("Fill");
    full.Add<Mask>();

    Image& plate = Shape(root, "Plate", Centre(0, -215, 260, 104), Rgb(0x34447c), kRound);
    plate.outline = 6;
    plate.outlineColor = kSunlight;
    RichLabel& percent = RichText(plate.Owner(), "Text_Progress", "0%", Fill(12), Outlined(64));
    PopIn(root);

    auto& progress = root.Add<ChestBoxProgress>();
    progress._fillSprite = RectOf(full);
    // The height of the window at full progress. It must equal the height both windows are built
    // with, or a full chest would be cut off or overshoot.
    progress._fullVolume = kHeight;
    progress._textProgress = percent;
    return root;
}

}  // namespace bv
