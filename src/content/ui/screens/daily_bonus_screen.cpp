/*
 * Builds the daily bonus pop-up, with today's gift in a spotlight, a claim button and a tile for
 * each of five days, and wires the chest screen that the last day leads to. The controller and the
 * screen component sit on the same object, and the helpers fill their fields as they go. AddToday
 * comes first because the claim button and the day tiles need its burst point, and Animate comes
 * last because it reads the sheet and the dimmer from those fields.
 */
#include "progression/daily_bonus/daily_bonus_screen.h"

#include "content/sounds/daily_sounds.h"
#include "content/ui/chest_show.h"
#include "content/ui/screen_kit.h"
#include "content/ui/screens/chest_screens.h"
#include "content/ui/screens/daily_screens.h"
#include "progression/chests/chest_box_screen.h"
#include "progression/daily_bonus/day_panels.h"

namespace bv {
namespace {

using namespace ui;

struct Gift {
    int crystals;
    const char* picture;
};

// One entry for each of the first four days; the fifth day gives a chest and has none. The tiles'
// labels and the controller's crystalsAmount are both filled from here, so the two cannot drift
// apart.
constexpr Gift kGifts[] = {{100, "crystal"}, {200, "crystal_pile"}, {300, "crystal_bag"}, {500, "chest_open"}};
constexpr Color kRoyal = Rgb(0x8a45f5), kDusk = Rgb(0x2a1f7a);

/// A node whose label reads "day" and a number: that one, or today's.
Object& DayName(Object& parent, const Place& place, float size, std::optional<int> day) {
    Object& name = Node(parent, "DayName", place);
    Text(name, "Text", "DAY", Fill(14, 0, 14, 0), Outlined(size));
    name.Add<DailyBonusCountyDaySettings>().fixedDay = day;
    return name;
}

/// The chest of the last day, which rattles now and then.
void AddRattlingChest(Object& parent, const Vec2& foot, float unit) {
    Object& stage = Stage(parent, foot, unit);
    const ChestModel chest = StandChest(stage, ChestLook::Crystal);
    // The loop is stretched to 2.2 seconds to space the rattles out.
    Rattle(stage.Add<Animator>().AddState("Wait").Lasting(2.2f).Loop(), chest, 0.9f, 5);
}

Object& TileLook(Object& tile, std::string name, Color body, Color band) {
    Object& look = Node(tile, std::move(name));
    Shape(look, "Edge", Fill(), band, 28);
    // The body is inset by 6 on three sides and by 54 on the fourth, which leaves a strip of the
    // band's colour showing there.
    Shape(look, "Body", Fill(6, 6, 6, 54), body.Lighter(0.55f), 22).bottomColor = body;
    return look;
}

CompletedDaysSkin& AddTile(Object& row, int day, const Place& place, Color body, Color band) {
    Object& tile = Node(row, fmt::format("Day{}", day), place);
    auto& skin = tile.Add<CompletedDaysSkin>();
    // The default look starts active and the current one inactive. The skin keeps both, so marking
    // a day as today's means swapping the two.
    skin.defaultDayBackground = TileLook(tile, "Default", body, band);
    Object& current = TileLook(tile, "Current", Rgb(0xffd84d), Rgb(0xff9416)).SetActive(false);
    Image& halo = Shape(current, "Halo", Fill(-14), Rgb(0xffc62e), 42);
    halo.softness = 14;
    // The halo reaches 14 beyond the tile on each side. It is created after the edge and the body,
    // so it has to be moved to the front of the child list to lie behind them.
    Pulse(halo.Owner().SetSiblingIndex(0), 0.05f);
    skin.currentDayBackground = current;
    // Day 1 gets 0.26 and day 5 gets 0.5, so the tiles appear one after another.
    PopIn(tile, 0.2f + 0.06f * static_cast<float>(day));
    return skin;
}

// Call this once the tile has its picture and amount, so that the veil of a completed day is added
// after them and covers them. The name takes the tile's own width, 166 for a gift day and 700 for
// the last.
void FinishTile(CompletedDaysSkin& skin, int day) {
    Object& tile = skin.Owner();
    DayName(tile, Top(0, 28, RectOf(tile).Size().x, 50), 32, day);
    Object& done = Shape(tile, "Completed", Fill(), kDusk.WithAlpha(0.45f), 28).Owner().SetActive(false);
    // The stamp is active inside an inactive parent, so showing the "Completed" panel is enough to
    // bring it down.
    AddStamp(done, "Stamp", Centre(0, -4, 92, 92)).SetActive(true);
    skin.completedPanel = done;
}

DaysInfoMonoBehaviour& AddDays(Object& sheet, Object& burstPoint) {
    Object& row = Node(sheet, "Days", Centre(0, 0, 0, 0));
    DiamondFlightManager& flight = CrystalFlight(burstPoint, "Flight", Fill());
    int day = 0;
    for (const Gift& gift : kGifts) {
        // The index counts from 0 here and is raised in passing, so AddTile gets a day that counts
        // from 1. Four tiles land at -267, -89, 89 and 267; with a width of 166 they span 700, as
        // wide as the last day's tile. The 1.5 centres exactly four gifts.
        const float x = (static_cast<float>(day++) - 1.5f) * 178;
        CompletedDaysSkin& skin = AddTile(row, day, Centre(x, 362, 166, 236), Rgb(0xb9e2ff), Rgb(0x3f8cf0));
        Icon(skin.Owner(), "Picture", gift.picture, Centre(0, 2, 108, 108));
        Text(skin.Owner(), "Amount", std::to_string(gift.crystals), Bottom(0, 36, 150, 54), Outlined(40));
        FinishTile(skin, day);
        // The burst point and the flight are set for the four crystal days; the last day's tile
        // gets neither.
        skin.startDiamondPos = burstPoint;
        skin.diamondFlightManager = flight;
    }

    CompletedDaysSkin& last = AddTile(row, ++day, Centre(0, 116, 700, 226), Rgb(0xc9a0ff), kRoyal);
    Icon(last.Owner(), "Glow", "glow", Centre(0, -24, 170, 170), kWhite);
    Icon(last.Owner(), "Gift", "gift", Centre(-200, -26, 112, 112)).Owner().Rotate({0, 0, 10});
    AddRattlingChest(last.Owner(), {0, -86}, 68);
    Text(last.Owner(), "Amount", "?", Centre(200, -24, 130, 140), Outlined(108, kSunlight, kDusk));
    FinishTile(last, day);

    auto& days = row.Add<DaysInfoMonoBehaviour>();
    // Runs after the five tiles are complete, since it works on the row's children.
    days.InitialAllChildSprites();
    return days;
}

/// Today's gift in a spotlight. Gives the point that its crystals burst from.
Object& AddToday(Object& sheet, DailyBonusController& popUp) {
    Image& stage = Shape(sheet, "Today", Centre(0, -232, 700, 420), kRoyal, 36);
    stage.bottomColor = kDusk;
    Object& today = stage.Owner();
    Sunburst(today, Centre(0, -30, 400, 400), kSunlight.WithAlpha(0.8f));
    Twinkles(today, {300, 150}, 5);

    Object& tag = Shape(today, "CurrentDay", Top(0, 14, 230, 54), kRed, kRound).Owner();
    DayName(tag, Fill(), 36, std::nullopt);
    popUp.currentDayPanel = tag;
    Text(today, "Text_YourReward", "YOUR REWARD", Top(0, 76, 620, 60), Outlined(42, kSunlight, kDusk));

    auto& reward = today.Add<RewardTextMonoBehaviour>();
    popUp.rewardText = reward;
    // The crystals and the chest are alternatives. Both start inactive, and the reward component
    // holds them as its default and its final panel.
    Object& crystals = Node(today, "Crystals").SetActive(false);
    Pulse(Icon(crystals, "Picture", "crystal_pile", Centre(0, -14, 210, 210)).Owner());
    reward.rewardCrystalsCount = Text(crystals, "Text_Count", "+0", Centre(0, -142, 400, 104), Outlined(84));
    reward.defaultRewardPanel = crystals;
    reward.finalRewardPanel = Node(today, "Chest").SetActive(false);
    AddRattlingChest(*reward.finalRewardPanel, {0, -156}, 122);
    PopIn(crystals, 0.5f);

    return Node(today, "BurstPoint", Centre(0, 0, 0, 0));
}

void AddClaimButton(Object& sheet, DailyBonusController& popUp, Object& burstPoint) {
    Button& claim = ChunkyButton(sheet, "Button_Claim", Centre(0, -536, 460, 136), kGreen, {"CLAIM"});
    Pulse(claim.Owner(), 0.04f);
    // RemoveInteractable is added ahead of GiveOutBonus, with the button itself as its argument.
    // Keep that order, so that the button is dealt with before the bonus is given out.
    claim.onClick.Add(popUp, &DailyBonusController::RemoveInteractable, Ref<Object>(claim.Owner()));
    claim.onClick.Add(popUp.Owner().GetOrAdd<AudioSource>(), &AudioSource::PlayOneShot, sounds::PrizeStamp(), 0.8f);
    claim.onClick.Add(Fireworks(burstPoint, {}, 0.7f), &ParticleSystem::Play);
    claim.onClick.Add(popUp, &DailyBonusController::GiveOutBonus);
}

void Animate(DailyBonusScreen& screen, DailyBonusController& popUp) {
    Object &sheet = *popUp.dailyScreen, &dimmer = *screen.backgroundPanel;
    Animator& animator = screen.Owner().Add<Animator>();
    animator.AddState("Away");
    // This clip fades and scales but activates nothing. The sheet and the dimmer are built
    // inactive, so they must be switched on apart from it.
    animator.AddTriggeredState(DailyBonusController::ShowDailyBonusTrigger)
        .Alpha(dimmer, {{0, 0}, {0.25f, 1}})
        .Scale(sheet, {{0, 0.3f}, {0.35f, 1, Ease::Overshoot}})
        .Call(0, screen.Owner().GetOrAdd<AudioSource>(), &AudioSource::PlayOneShot, sounds::GoodMorning(), 0.8f);
    // The sheet has shrunk to nothing at 0.28 and the dimmer has faded at 0.3. The clean-up waits
    // for that moment, since switching things off sooner would cut the exit short.
    animator.AddTriggeredState(DailyBonusController::HideDailyBonusTrigger)
        .Alpha(dimmer, {{0, 1}, {0.3f, 0}})
        .Scale(sheet, {{0, 1}, {0.08f, 1.04f}, {0.28f, 0, Ease::In}})
        .Call(0.3f, screen, &DailyBonusScreen::ChangeBackgroundRayCast, false)
        .Call(0.3f, popUp, &DailyBonusController::DisableObject)
        .Active(dimmer, 0.3f, false);
}

}  // namespace

DailyBonusController& BuildDailyBonusScreen(Object& object) {
    auto& screen = object.Add<DailyBonusScreen>();
    screen.daysForWaiting = 1;
    screen.backgroundPanel = Dimmer(object, "Background", 0.88f).Owner().SetActive(false);

    auto& popUp = object.Add<DailyBonusController>();
    for (const Gift& gift : kGifts) popUp.crystalsAmount.push_back(gift.crystals);
    Object& sheet = Node(object, "DailyScreen").SetActive(false);
    popUp.dailyScreen = sheet;
    Panel(sheet, "Paper", Centre(0, -32, 764, 1236));
    Object& burstPoint = AddToday(sheet, popUp);
    AddClaimButton(sheet, popUp, burstPoint);
    Ribbon(sheet, "DAILY BONUS", Centre(0, 580, 580, 124), kRed, 62);
    popUp.days = AddDays(sheet, burstPoint);
    Animate(screen, popUp);
    return popUp;
}

// Needs a controller from BuildDailyBonusScreen, because it reads the dimmer from the
// DailyBonusScreen on the same object. The chest screen has to be built before its ChestBoxScreen
// can be fetched.
void BuildDailyBonusChest(Object& screen, DailyBonusController& popUp) {
    BuildDailyChestBoxScreen(screen);
    popUp.dailyChestBoxScreen = screen;
    // The screens manager knows nothing of this screen, so it has to make way for the chest room by itself.
    const Ref<ChestBoxScreen> chest = screen.Get<ChestBoxScreen>();
    // The dimmer is captured when the listener is made, so a later change of backgroundPanel would
    // not reach it. If SetChestRoomAfter returns true, the chest and the dimmer stay as they are;
    // otherwise both are switched off.
    chest->_nextButton->onClick.Add([chest, dimmer = popUp.Owner().Get<DailyBonusScreen>()->backgroundPanel] {
        if (chest->SetChestRoomAfter()) return;
        dimmer->SetActive(false);
        chest->Owner().SetActive(false);
    });
}

}  // namespace bv
