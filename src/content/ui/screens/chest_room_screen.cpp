/*
 * Builds the chest room: a prize panel at the top, a board of three by three small chests, a plate
 * of keys, and the button groups for the start, for no keys and for a board that is all opened.
 * The room's component goes on the panel first, and the helpers' results are then stored in its
 * fields while the hierarchy grows. A chest runs on its own animator, which triggers drive, while
 * its contents wait inactive beside it. Labels come into being in the order that the header lists,
 * so the order of the calls matters.
 */
#include "content/catalogue/item_ids.h"
#include "content/sounds/chest_clips.h"
#include "content/ui/chest_show.h"
#include "content/ui/screen_kit.h"
#include "content/ui/screens/chest_screens.h"
#include "progression/chests/chest_room.h"
#include "progression/chests/chest_sounds.h"
#include "progression/chests/keys_panel.h"
#include "progression/chests/prize_logic.h"
#include "progression/chests/small_chest.h"
#include "screens/framework/screen_layout.h"

namespace bv {
namespace {

using namespace ui;

// Tiles stand 232 apart and are 228 wide, which leaves a gap of 4. The board is three pitches plus
// 44, so 740 on a side.
constexpr float kPitch = 232, kBoardMiddle = 20;
// The keyframes of the opening are counted from these two. They stay in order only while the lid
// time plus 0.12 comes before the gone time, and the gone time less 0.14 comes after 0.2.
constexpr float kLidTime = 0.55f, kGoneTime = 1.05f;  // seconds after the tap

void AddSounds(Object& room) {
    auto& sounds = room.Add<ChestRoomSoundController>();
    sounds.key = chest_clips::Key();
    sounds.openChest = chest_clips::Open();
    sounds.showPanel = chest_clips::ShowPanel();
    sounds.flash = chest_clips::Flash();
    sounds.showSmallChest = chest_clips::ShowSmallChest();
}

// The corner radius of 34 and the outline of 5 are defaults: a caller may overwrite them on the
// returned image, as the board does.
Image& Framed(Object& parent, std::string name, const Place& place, Color top, Color bottom, Color edge) {
    Image& plate = Shape(parent, std::move(name), place, top, 34);
    plate.bottomColor = bottom;
    plate.outline = 5;
    plate.outlineColor = edge;
    return plate;
}

/// Gives the point that the prize is shown at.
Object& AddPrizePanel(Object& room) {
    Object& panel =
        Framed(room, "PrizePanel", Centre(0, 484, 690, 156), Rgb(0xffc93a), Rgb(0xff8a1f), kSunlight).Owner();
    Text(panel, "Text", "SPECIAL PRIZE", Fill(34, 16, 260, 16), Outlined(54, kWhite, Rgb(0x8a3a0c)));
    Sunburst(panel, Right(135, 0, 330, 330), kWhite);
    Image& medal = Shape(panel, "Medal", Right(135, 0, 184, 184), kWhite, kRound);
    medal.bottomColor = Rgb(0x9fe0ff);
    medal.outline = 7;
    medal.outlineColor = kSunlight;
    // A node without size at the medal's centre, so that a prize placed on it turns about the
    // middle of the medal. The first and last keys are both -25 degrees, so the three-second loop
    // closes without a jump.
    Object& point = Node(panel, "PrizePoint", Right(135, 0, 0, 0));
    point.Add<Animator>()
        .AddState("Sway")
        .Rotation(point, {{0, {0, -25, 0}}, {1.5f, {0, 25, 0}}, {3, {0, -25, 0}}})
        .Loop();
    PopIn(panel, 0.15f);
    return point;
}

/// The chest itself: it pops up, fidgets, and once it has opened makes way for what was inside. Gives its heap of
/// crystals.
Object& AddChestHead(Object& tile, ParticleSystem& fireworks) {
    // Shadow, chest and flash all hang under the head, so scaling it or switching it off takes
    // them along.
    Object& head = Node(tile, SmallChest::ChestHeadObjectName);
    Shape(head, "Shadow", Centre(0, -62, 180, 50), Rgb(0x141450, 0.45f), kRound).softness = 18;
    const ChestModel chest = StandChest(Stage(head, {0, -60}, 74), ChestLook::Wooden);
    Object& flash = Icon(head, "Flash", "glow", Centre(0, 20, 300, 300), Rgb(0xfff6c9)).Owner().SetActive(false);

    auto& sounds = head.Add<ChestRoomSoundEvents>();
    Animator& animator = head.Add<Animator>();
    animator.AddState("Appear")
        .Scale(head, {{0, 0}, {0.35f, 1, Ease::Overshoot}})
        .Call(0, sounds, &ChestRoomSoundEvents::PlayShowSmallChest);
    // With the lid at 0.55 and the end at 1.05, the head swells to 1.12 by 0.2 and holds that
    // until 0.91. The flash comes on at 0.55 and peaks at 0.67, the fireworks start at 0.6, and at
    // 1.05 the head has shrunk to nothing and is switched off.
    Clip& open = animator.AddTriggeredState(SmallChest::OpenTrigger);
    Unlock(open, chest, sounds, kLidTime);
    open.Scale(head, {{0, 1}, {0.2f, 1.12f}, {kGoneTime - 0.14f, 1.12f}, {kGoneTime, 0, Ease::In}})
        .Active(flash, kLidTime, true)
        .Scale(flash, {{kLidTime, 0}, {kLidTime + 0.12f, 1.3f, Ease::Out}, {kGoneTime, 0.4f}})
        .Call(kLidTime + 0.05f, fireworks, &ParticleSystem::Play)
        .Active(head, kGoneTime, false);

    // Only a chest at rest fidgets, so that nothing cuts its opening short.
    const auto fidget = [&](const char* trigger) -> Clip& {
        // The trigger's name doubles as the name of its state: the trigger leads from "Rest" into
        // that state, which then falls back to "Rest".
        return animator.OnTrigger(trigger, trigger, "Rest").Then(trigger, "Rest").AddState(trigger);
    };
    // "Appear" passes into "Rest" without a trigger. "Rest" has no motion of its own and serves as
    // the one place that the fidgets start from and return to.
    animator.Then("Appear", "Rest").AddState("Rest");
    Rattle(fidget(SmallChest::MoveTrigger1), chest, 0, 7);
    Rattle(fidget(SmallChest::MoveTrigger2), chest, 0, -3);
    fidget(SmallChest::MoveTrigger3)
        .Stretch(chest.body, {{0, Vec3(1)}, {0.15f, {1.1f, 0.86f, 1.1f}}, {0.5f, Vec3(1), Ease::Overshoot}});
    return chest.treasure;
}

// Builds both possible contents beforehand, one panel for crystals and one for a product, and
// leaves them inactive. Each has a child named ChestSpawnPointName, a label in the first and a
// bare point in the second, so a search for that name must start at the panel and not at the tile.
void AddContents(Object& tile) {
    Object& crystals =
        Framed(tile, SmallChest::ChestDiamondsObjectName, Fill(9), Rgb(0xfff3c4), Rgb(0xffd057), kWhite).Owner();
    Icon(crystals, "Heap", "crystal_pile", Centre(0, 28, 136, 136));
    Text(crystals, SmallChest::ChestSpawnPointName, "0", Centre(0, -64, 190, 70), Outlined(56));

    Object& product =
        Framed(tile, SmallChest::ChestProductObject, Fill(9), Rgb(0x8cf0c8), Rgb(0x1fbf8f), kWhite).Owner();
    Sunburst(product, Centre(0, 0, 290, 290), kWhite);
    Pulse(Node(product, SmallChest::ChestSpawnPointName, Centre(0, 0, 0, 0)).SetLocalScale(1.15f));
    Twinkles(product, {100, 100}, 5);
    for (Object* panel : {&crystals, &product}) PopIn(panel->SetActive(false));
}

SmallChest& AddSmallChest(Object& board, Object& effects, int number) {
    // Chests run from left to right and from top to bottom. Number 5 gives 5 % 3 - 1 = 1 and 1 - 5
    // / 3 = 0, hence (232, 0), the right end of the middle row. Its object is called "Chest_6",
    // since names count from 1 while _chestNumber counts from 0.
    const Vec2 at = Vec2(number % 3 - 1, 1 - number / 3) * kPitch;
    Object& tile =
        Shape(board, "Chest_" + std::to_string(number + 1), Centre(at.x, at.y, kPitch - 4, kPitch - 4), kGold, 40)
            .Owner();
    Framed(tile, "Tile", Fill(9), Rgb(0x58b8ff), Rgb(0x3a66e0), Rgb(0x8fd4ff)).raycastTarget = true;
    Object& crystalsInChest = AddChestHead(tile, Fireworks(effects, at, 0.32f));
    AddContents(tile);

    Image& video = Shape(tile, SmallChest::ChestAdsPlayImage, BottomRight(50, 48, 76, 66), kInk, 20);
    video.outline = 4;
    video.outlineColor = kWhite;
    Icon(video.Owner(), "Icon", "video", Fill(11), kGold);
    // The value grows by 0.04 with each chest, from 0 for the first to 0.32 for the ninth, so the
    // badges come up as a wave.
    PopIn(video.Owner().SetActive(false), 0.04f * number);

    Button& button = tile.Add<Button>();
    // The button starts locked. The white tint keeps the tile from looking greyed out during that
    // time.
    button.interactable = false;
    button.disabledTint = kWhite;
    auto& chest = tile.Add<SmallChest>();
    chest._chestNumber = number;
    chest._diamondFlightManager = CrystalFlight(tile, "DiamondFlight", Centre(0, 0, 0, 0));
    chest._crystalsInChest = crystalsInChest;
    return chest;
}

void AddBoard(Object& parent, ChestRoom& room) {
    const Place place = Centre(0, kBoardMiddle, 3 * kPitch + 44, 3 * kPitch + 44);
    Image& frame = Framed(parent, "Board", place, Rgb(0x252a86), Rgb(0x1a1c60), kGold);
    frame.radius = 56;
    frame.outline = 9;
    // The plate's centre lies at 20 - 398 = -378 and the board's lower edge at 20 - 370 = -350, so
    // a plate 108 high overlaps the frame by 26.
    AddKeysPanel(parent, Centre(0, kBoardMiddle - 398, 330, 108));
    // Shares the board's place, so one offset fits both a tile and its fireworks. As the fireworks
    // are not under the chest's head, they outlast the moment it is switched off.
    Object& effects = Node(parent, "Effects", place);
    // Pushing in this order makes a chest's index in _chests equal to its _chestNumber, 0 to 8.
    for (int number = 0; number < 9; ++number)
        room._chests.push_back(AddSmallChest(frame.Owner(), effects, number));
}

/// Gives the button that asks for keys.
Object& AddStates(Object& parent, ChestRoom& room) {
    room._startPreset = Node(parent, "StartPreset").SetActive(false);
    Object& hand = Icon(*room._startPreset, "Hand", "hand", Centre(0, -545, 130, 130)).Owner();
    hand.Add<Animator>().AddState("Point").Offset(hand, {{0, {}}, {0.45f, {0, 26, 0}}, {0.9f, {}}}).Loop();

    const Place main = Centre(0, -520, 520, 134);
    room._noKeysPreset = Node(parent, "NoKeysPreset").SetActive(false);
    room._getKeysButton = RewardedButton(*room._noKeysPreset, "Button_GetKeys", main, "GET +3");
    // The button has its own switch besides that of its group: the ads presets turn the button on
    // or off, and it is seen only while "NoKeysPreset" is active too.
    Object& getKeys = room._getKeysButton->Owner().SetActive(false);
    // Pulls the label's right edge in by 84, the width of the key icon, to make room for it. This
    // relies on the rewarded button having a child named "Text".
    RectTransform& text = RectOf(*getKeys.FindChild("Text"));
    text.SetOffsets(text.OffsetMin(), text.OffsetMax() - Vec2(84, 0));
    Icon(getKeys, "Key", "key", Right(66, 7, 84, 84));
    PopIn(getKeys);
    room._noThanksButton =
        TextButton(*room._noKeysPreset, "Button_NoThanks", Centre(0, -644, 460, 100), "NO THANKS");
    PopIn(room._noThanksButton->Owner(), 1.4f);

    room._allOpenedPreset = Node(parent, "AllOpenedPreset").SetActive(false);
    room._nextButton = ChunkyButton(*room._allOpenedPreset, "Button_Next", main, kGreen, {"NEXT"});
    PopIn(room._nextButton->Owner(), 1.2f);
    return getKeys;
}

}  // namespace

void BuildChestRoomScreen(Object& screen) {
    Object& panel = PresetPanel(screen, "ChestRoom", {.main = true, .adsDependent = true});
    AddSounds(panel);
    auto& draw = panel.Add<ChestRoomPrizeLogicMono>();
    draw.firstChance = 35;
    draw.secondChance = 75;
    draw.countShowChestRoomForTest = 100;
    auto& room = panel.Add<ChestRoom>();
    room._rangeOfCrystals = {15, 61};
    room._useGroup = true;
    room._prizeGroupId = {items::kHeads.group, items::kBodies.group, items::kHats.group};

    Backdrop(panel, "Backdrop", Rgb(0x7a3cf0), Rgb(0x1c1660));
    Twinkles(panel, {600, 800}, 10);
    PopIn(Ribbon(panel, "CHEST ROOM", Centre(0, 652, 580, 108), kRed, 60));
    room._prizePoint = AddPrizePanel(panel);
    AddBoard(panel, room);
    Object& getKeys = AddStates(panel, room);

    Object& annunciator = Node(panel, "AdsAnnunciator").SetActive(false);
    annunciator.Add<AdsAnnunciator>()._chestRoom = room;
    // Both sides of the ads-dependent panel name the same two objects, so a change from one side
    // to the other leaves nothing behind.
    Preset(panel, true).Show(getKeys).Show(annunciator);
    Preset(panel, false).Hide(getKeys).Hide(annunciator);
    screen.GetOrAdd<UIScreensLayer>().SetLayer();
}

Object& AddKeysPanel(Object& parent, const Place& place) {
    Image& plate = Shape(parent, "KeysPanel", place, Rgb(0x34447c), kRound);
    plate.outline = 5;
    plate.outlineColor = kInk;
    const float size = place.size.y * 0.76f;
    for (int i = 0; i < kChestRoomKeys; ++i) {
        // For a place of 330 by 108 the keys are 82.08 square and stand at -92.4, 0 and 92.4. The
        // i - 1 centres exactly three slots, so another value of kChestRoomKeys would need another
        // offset.
        const Place slot = Centre((i - 1) * place.size.x * 0.28f, 0, size, size);
        Object& key = Icon(plate.Owner(), "Key_" + std::to_string(i + 1), "key", slot).Owner();
        key.Add<Animator>().AddTriggeredState("Change").Scale(key,
                                                              {{0, 1}, {0.12f, 1.8f}, {0.5f, 1, Ease::Overshoot}});
    }
    auto& keys = plate.Owner().Add<KeysPanel>();
    keys._enableColor = kWhite;
    keys._disableColor = Rgb(0x000014, 0.45f);
    return plate.Owner();
}

}  // namespace bv
