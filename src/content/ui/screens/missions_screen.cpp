/*
 * Builds the daily missions: the container that parses the table, the screen with a grand prize
 * above a column of mission cards, and the button and reward model that go with them. Each card is
 * put together the same way: a task text, a progress widget, a prize stand, and a set of states
 * for playing, claiming and being done. The screen component is handed to the cards as they are
 * built, so that they can listen for a new day, while each panel's own event sets off its
 * celebration. The screen needs the mission texts to exist before it is built.
 */
#include "progression/missions/missions_screen.h"

#include "content/sounds/daily_sounds.h"
#include "content/ui/chest_show.h"
#include "content/ui/screen_kit.h"
#include "content/ui/screens/daily_screens.h"
#include "engine/core/assets.h"
#include "engine/core/text.h"
#include "engine/scene/find.h"
#include "localisation/tables/language_choice.h"
#include "progression/missions/mission_display.h"
#include "progression/missions/reward_for_mission.h"
#include "screens/framework/screens_manager.h"

namespace bv {
namespace {

using namespace ui;

// The button appears one level before the screen first opens by itself.
constexpr int kButtonLevel = 3, kPopUpLevel = 4;
constexpr float kCardWidth = 770;
constexpr Color kRoyal = Rgb(0x8a45f5), kNight = Rgb(0x1b2470);

/// The card flies in from the side when the screen opens, and again on a new day; it jumps when it is collected.
Animator& Deal(Object& card, DailyMissionScreenMono& screen, int order) {
    // Cards follow one another by 0.08 s: the grand prize has order 0 and comes at once, and the
    // third mission has order 3 and starts after 0.24 s. Each comes from 1300 to the right, passes
    // its place by 26 and settles.
    const float delay = 0.08f * static_cast<float>(order);
    Animator& animator = card.Add<Animator>();
    animator.OnTrigger("Deal", "Deal")
        .AddState("Deal")
        .Offset(card, {{delay, {1300, 0, 0}}, {delay + 0.24f, {-26, 0, 0}, Ease::Out}, {delay + 0.38f, {}}})
        .Scale(card, {{0, 1}});
    screen.dayChanged.Add(animator, &Animator::SetTrigger, std::string("Deal"));
    return animator;
}

// Takes the animator that Deal made, so that both states live on one animator. Each state also
// sets what the other one moves: this one puts the offset back to zero, and "Deal" puts the scale
// back to 1. Without that, a card cut off in mid-flight would stay out of place.
void Celebrate(MissionPanel& panel, Animator& animator, const Vec2& at, float size, const AudioClip& sound) {
    Object& card = panel.Owner();
    animator.AddTriggeredState("Collected")
        .Offset(card, {{0, {}}})
        .Scale(card, {{0, 1}, {0.12f, 1.05f, Ease::Out}, {0.45f, 1, Ease::Bounce}})
        .Call(0, Fireworks(card, at, size), &ParticleSystem::Play)
        .Call(0, card.Add<AudioSource>(), &AudioSource::PlayOneShot, sound, 0.8f);
    panel.collected.Add(animator, &Animator::SetTrigger, std::string("Collected"));
}

/// Where a prize hovers. A model 220 across goes into it, after the pivot of its crystals.
Object& PrizeStand(Object& parent, const Vec2& at, float scale) {
    // The stand has no size, so it scales about its own point. A model 220 across shows at 286 for
    // the grand prize, with a scale of 1.3, and at about 158 for a mission, with 0.72.
    Object& stand = Node(parent, "Prize", Centre(at.x, at.y, 0, 0)).SetLocalScale(scale);
    Node(stand, "Pivot", Centre(0, 0, 0, 0));
    stand.Add<Animator>()
        .AddState("Hover")
        .Offset(stand, {{0, {0, -4, 0}}, {1.4f, {0, 4, 0}}, {2.8f, {0, -4, 0}}})
        .Rotation(stand, {{0, {0, -14, 0}}, {1.4f, {0, 14, 0}}, {2.8f, {0, -14, 0}}})
        .Loop();
    return stand;
}

MissionPanelProgress& AddStates(Object& card, Object& stand, IProgressPanel& widget, const Place& place) {
    // The two buttons and the stamp are stacked at the same place. The progress button alone
    // starts active, so whatever turns on another has to turn this one off.
    Object& states = Node(card, "States");
    auto& progress = states.Add<MissionPanelProgress>();
    progress.prizePanel = stand;
    progress._progressPanel = widget;

    // The play mark keeps clear of the word, which in some languages fills the button.
    constexpr float kEdge = 16, kGap = 14;
    // For a button 108 high the icon is about 45, so the text begins 16 + 45 + 14, or about 75,
    // from the left edge.
    const float icon = place.size.y * 0.42f;
    Object& video = ChunkyButton(states, "Progress", place, kGold).Owner();
    Icon(video, "Icon", "video", Left(kEdge + icon / 2, 6, icon, icon));
    RichText(video, "Text", MorvenexGameL10NFactory::Create()->Get(), Fill(kEdge + icon + kGap, 22, 14, 12),
             Outlined(place.size.y * 0.36f, kWhite, Rgb(0x7a4200)));
    Pulse(ChunkyButton(states, "ClaimButton", place, kGreen, {"CLAIM"}).Owner().SetActive(false));
    AddStamp(states, "Passed", Centre(place.position.x, place.position.y, 112, 112));
    return progress;
}

DotProgressPanel& AddDots(Object& card, const Place& place) {
    Object& row = Node(card, "Dots", place);
    Shape(row, "Thread", Centre(0, 0, 240, 16), kNight.WithAlpha(0.55f), kRound);
    for (int i = 0; i < kMissionsInDay; ++i) {
        // Subtracting 1 centres a row of three: the dots stand at -120, 0 and 120, on the middle
        // and the two ends of the 240 thread. Another number of missions in a day would need
        // another offset here.
        Image& dot = Shape(row, "Dot", Centre(static_cast<float>(i - 1) * 120, 0, 74, 74), Rgb(0x40259c), kRound);
        dot.outline = 6;
        dot.outlineColor = kSunlight;
        PopIn(Icon(dot.Owner(), "Mark", "check", Fill(16)).Owner().SetActive(false), 0.2f);
        dot.Owner().Add<DotProgressChanger>()._completeColor = kGreen;
    }
    return row.Add<DotProgressPanel>();
}

void AddGrandPrize(Object& parent, DailyMissionScreenMono& screen) {
    const Vec2 prize{-212, 4};
    Object& card = Panel(parent, "GrandPrize", Centre(0, 300, kCardWidth, 370), kGold);
    Shape(card, "Velvet", Fill(12, 26, 12, 12), kRoyal.Lighter(0.12f), 38).bottomColor = kRoyal.Darker(0.3f);
    Sunburst(card, Centre(prize.x, prize.y, 350, 350), kSunlight.WithAlpha(0.9f));
    Twinkles(Node(card, "Shimmer", Centre(prize.x, prize.y, 0, 0)), {135, 125}, 4);
    Icon(card, "Trophy", "trophy", TopLeft(34, 22, 104, 104)).Owner().Rotate({0, 0, 14});

    auto& panel = card.Add<MissionPanelPrize>();
    Object& stand = PrizeStand(card, prize, 1.3f);
    // The dots are an argument, so they are created before the states are. The result is kept on
    // the screen, which is done for the grand prize but not for the ordinary missions.
    screen.missionPanel =
        AddStates(card, stand, AddDots(card, Centre(160, 16, 320, 80)), Centre(160, -92, 320, 108));
    panel._missionTask = Text(card, "Task", "", Centre(160, 113, 400, 100), Outlined(37, kSunlight, kNight));
    // Deal runs first, as an argument, and supplies the animator for the celebration.
    Celebrate(panel, Deal(card, screen, 0), prize, 0.9f, sounds::GrandPrize());
}

void AddMission(Object& parent, DailyMissionScreenMono& screen, int number) {
    const Vec2 prize{-284, 7};
    // The cards are 196 high and 212 apart, which leaves gaps of 16: their centres are at -2, -214
    // and -426. The first one's top edge, at 96, stays below the grand prize, which ends at 115.
    const float y = -2 - 212 * static_cast<float>(number);
    Object& card = Panel(parent, fmt::format("Mission{}", number + 1), Centre(0, y, kCardWidth, 196), kPaper, 40);
    Image& tile = Shape(card, "Tile", Centre(prize.x, prize.y, 172, 154), Rgb(0x7fdcff), 28);
    tile.bottomColor = Rgb(0x3a8cf5);
    Icon(tile.Owner(), "Glow", "glow", Fill(), kWhite.WithAlpha(0.8f));

    auto& panel = card.Add<MissionPanel>();
    panel._missionTask = Text(card, "Task", "", Centre(-16, 46, 330, 80), Plain(33).Aligned(Align::Start));
    Image& fill = Bar(card, "Bar", Centre(-4, -32, 306, 52), kGreen);
    // Bar returns the fill, but the count and the progress component belong on its parent, the
    // whole bar. On the fill, the text would be tied to the part that changes with progress.
    Object& bar = *fill.Owner().Parent();
    Text(bar, "Count", "0/0", Fill(30, 2, 10, 2), Outlined(32));
    auto& widget = bar.Add<TextProgressPanel>();
    widget.bar = fill;
    panel.taskIcon = Icon(card, "Event", "finish_flag", Centre(-150, -30, 72, 72));
    panel.taskSprites = {"finish_flag", "crystal", "key", "cage", "sword_stuck", "trophy", "star"};

    AddStates(card, PrizeStand(card, prize, 0.72f), widget, Centre(266, 6, 206, 108));
    // The order is one more than the number, since the grand prize has taken 0.
    Celebrate(panel, Deal(card, screen, number + 1), prize, 0.5f, sounds::PrizeStamp());
}

void AddHeader(Object& panel) {
    PopIn(Ribbon(panel, "MISSIONS", Centre(0, 648, 480, 116), kRed, 64));
    Image& pill = Shape(panel, "Countdown", Centre(0, 540, 280, 64), kNight.WithAlpha(0.75f), kRound);
    Icon(pill.Owner(), "Clock", "clock", Left(38, 0, 44, 44), kSunlight);
    pill.Owner().Add<TimerDisplay>()._timerDisplay = RichText(
        pill.Owner(), "Text_Timer", "00:00:00", Fill(76, 4, 8, 4), Plain(40, kWhite).Aligned(Align::Start));
    PopIn(pill.Owner(), 0.1f);

    Button& close = IconButton(panel, "Button_Close", TopLeft(84, 80, 108, 108), "back");
    // The manager is looked up at the tap and not while building, so it need not exist yet when
    // the screen is made. It must be in the scene by the time of the tap.
    close.onClick.Add([] { FindByType<MorvenexScreensManager>()->ShowStartScreen(); });
}

}  // namespace

Object& AddStamp(Object& parent, std::string name, const Place& place) {
    Image& disc = Shape(parent, std::move(name), place, kGreen.Lighter(0.2f), kRound);
    disc.bottomColor = kGreen.Darker(0.12f);
    disc.outline = 6;
    disc.outlineColor = Rgb(0x1f7a2b);
    Object& stamp = disc.Owner().SetActive(false);
    // The inset is a fifth of the width: a stamp 112 wide gets 22.4 on each side, which leaves a
    // tick of about 67.
    Icon(stamp, "Tick", "check", Fill(place.size.x * 0.2f));
    stamp.Add<Animator>()
        .AddState("Stamp")
        .Scale(stamp, {{0, 2.2f}, {0.16f, 0.88f, Ease::In}, {0.34f, 1, Ease::Overshoot}})
        .Alpha(stamp, {{0, 0}, {0.12f, 1}});
    return stamp;
}

void AddDailyMissions(Scene& scene) {
    Object& object = scene.AddRoot("DailyMissionsContainer").SetTag(MissionsContainerMono::Tag);
    object.Add<TimerDailyMissionsMono>();
    auto& container = object.Add<MissionsContainerMono>();
    // The table must be set before ParseMission is called. Trimming takes off a line break at the
    // end, which could otherwise pass for one more, empty row.
    container.table = Trim(Assets::Text("missions.tsv"));
    container.ParseMission();
    object.Add<MissionScreenDisplayMono>()._levelNumberDisplayScreen = kPopUpLevel;
}

void BuildMissionsScreen(Object& object, Object& missionTexts) {
    auto& screen = object.Add<DailyMissionScreenMono>();
    screen._localizationObj = missionTexts;
    // The list of texts is gathered once, here. Texts added to the object later would not be in
    // it.
    missionTexts.Add<DailyL10n>()._text = missionTexts.GetAllInChildren<TextGraphic>(Among::All);

    Object& panel = Part(Node(object, "Panel"), Entrance::Fade);
    auto& dealing = panel.Add<AudioSource>();
    // The sound follows the cards: it plays when the panel is enabled and again on a new day, the
    // two moments at which they are dealt.
    dealing.clip = sounds::MissionsDealt();
    dealing.playOnEnable = true;
    screen.dayChanged.Add(dealing, &AudioSource::Play);

    Backdrop(panel, "Backdrop", Rgb(0x35a7ff), Rgb(0x2a2f9e));
    Twinkles(panel, {620, 820}, 5);
    AddHeader(panel);
    AddGrandPrize(panel, screen);
    // The index becomes both the card's row and its turn in the deal, so cards arrive from top to
    // bottom.
    for (int i = 0; i < kMissionsInDay; ++i) AddMission(panel, screen, i);
    screen.resetMissionsButton = RewardedButton(panel, "Button_Reset", Centre(0, -616, 460, 124), "RESET");
    // Starts inactive, so something has to turn it on before it can be used.
    PopIn(screen.resetMissionsButton->Owner().SetActive(false), 0.4f);
    MainPreset(object);
}

void DressMissionsButton(Object& button) {
    auto& rule = button.Add<DailyMissionButton>();
    rule._levelWhichWhowButton = kButtonLevel;
    rule._notification = Icon(button, "Notification", "badge", TopRight(8, 8, 56, 56)).Owner().SetActive(false);
    Pulse(*rule._notification, 0.2f);
}

void AddMissionReward(Object& model) {
    model.Add<RectTransform>();
    // The model is one unit across, and is shown at 220.
    Object& plate = model.AddChild("Amount", {0, -0.33f, -0.5f}).SetLocalScale(1.f / 220);
    // The box is 220 wide on a plate scaled by 1/220, so it comes to one unit, the full width of
    // the model.
    model.Add<RewardForMission>()._count = RichText(plate, "Text", "", Centre(0, 0, 220, 80), Outlined(58));
    CrystalFlight(model, "Flight", Centre(0, 0, 0, 0));
}

}  // namespace bv
