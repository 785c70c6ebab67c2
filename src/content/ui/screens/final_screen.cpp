/*
 * Builds the screens for a completed level. BuildFinalScreen makes two inactive pages, one for a
 * completed mission and one for an ordinary level, and gives both to a chooser;
 * BuildStandardFinalScreen puts a similar layout straight on one screen. They share the helpers
 * for the reward, the buttons and the chest box, and each stores its presets in a component based
 * on FinalScreenBase. SendRewardsTo relies on that base to find them, so it has to run after the
 * screens are built.
 */
#include "content/ui/chest_show.h"
#include "content/ui/screens/chest_screens.h"
#include "content/ui/screens/result_parts.h"
#include "content/ui/screens/result_screens.h"
#include "gameplay/sound/asmr_controller.h"
#include "screens/result/final_screen_choice.h"
#include "screens/result/final_screen_custom.h"
#include "screens/result/get_x_initialization.h"
#include "services/ads/dravo_ads_manager.h"

namespace bv {
namespace {

using namespace ui;

constexpr float kTitleY = 590, kStarsY = 385, kPodiumY = -80, kRewardY = -250;
// The restart button must be up before there is a way on, since going on is what takes it away again.
constexpr float kRestartDelay = 0.6f, kButtonsDelay = 0.8f;
// The plain restart button and the one for a video share this place, so they are alternatives and
// should not be shown together.
const Place kRestartPlace = TopLeft(82, 82, 108, 108);

Object& AddFlight(Object& page) {
    // Has the same centre as the reward plate, so the crystals start out from there.
    DiamondFlightManager& flight = CrystalFlight(page, "FinalDiamondFlight", Centre(0, kRewardY, 0, 0));
    flight._randomRadius = {90, 340};
    return flight.Owner();
}

/// A plate with the plain label "Text_DiamondsNumber".
Object& AddReward(Object& page) {
    Image& plate = Shape(page, "Reward", Centre(0, kRewardY, 420, 124), Rgb(0x34447c), kRound);
    plate.bottomColor = kInk;
    plate.outline = 6;
    plate.outlineColor = kSunlight;
    Object& reward = plate.Owner();
    Icon(reward, "Crystals", "crystal_pile", Left(52, 12, 164, 164));
    Object& number = Text(reward, "Text_DiamondsNumber", "+0", Fill(136, 10, 34, 10), Outlined(80)).Owner();
    // The state begins at 1.16 instead of growing to it, so the number jumps at once when the
    // trigger fires and settles within 0.14 seconds.
    number.Add<Animator>()
        .AddTriggeredState(DynamicChangeableNumber::ChangeAnimatorTrigger)
        .Scale(number, {{0, 1.16f}, {0.14f, 1}});
    number.Add<DynamicChangeableNumber>();
    number.Add<ChangeableNumberSoundEffects>();
    PopIn(reward, 0.45f);
    return reward;
}

Object& AddNextButton(Object& page) {
    Object& next = ChunkyButton(page, "Button_NextLevel", kOfferPlace, kGreen, {"NEXT"}).Owner().SetActive(false);
    Beckon(next);
    return next;
}

Object& AddRestartButton(Object& page) {
    Object& restart = IconButton(page, "Button_Restart", kRestartPlace, "restart").Owner().SetActive(false);
    PopIn(restart);
    return restart;
}

Object& AddRewardedRestartButton(Object& page) {
    Button& button = IconButton(page, "Button_RestartForVideo", kRestartPlace, "restart", kGold);
    Object& restart = button.Owner().SetActive(false);
    Icon(Shape(restart, "Badge", BottomRight(2, 12, 58, 46), kInk, 14).Owner(), "Video", "video", Fill(5, 0, 5, 0));
    button.onClick.Add(restart.Add<CustomReloadScene>(), &CustomReloadScene::ReloadSceneForRewarded);
    PopIn(restart);
    return restart;
}

/// Once the reward is banked, the chest box takes its place and that of the centrepiece.
void AddChestBox(FinalScreenBase& rules, Object& centrepiece, Object& reward) {
    // Takes the base class so that it can serve both kinds of final screen. The chest is built
    // inactive and comes on with the preset, which also starts its filling.
    Object& page = rules.Owner();
    Object& chest = AddChestBoxProgress(page, Centre(0, -70, 520, 520)).SetActive(false);
    rules._ChestBoxPreset = PresetPanel(page, "ChestBoxPreset");
    Preset(*rules._ChestBoxPreset).Hide(centrepiece).Hide(reward).Show(chest);
    rules._ChestBoxTime = 1.9f;
}

// The label is inactive: it carries a text for the localisation without being seen.
Label& AddHiddenLabel(Object& parent, std::string name, std::string text) {
    Label& label = Text(parent, std::move(name), std::move(text), Fill(), Plain(40));
    label.Owner().SetActive(false);
    return label;
}

/// Without a label of its own for "next", the caller must add one.
GetXButtonLocalization& AddOffer(Object& page, bool ownNextLabel) {
    Object& offer = Node(page, "GetXButtonInitialization").SetActive(false);
    auto& buttons = offer.Add<GetXButtonInitializationMono>();
    buttons.buttonGetXOptions = GetXButtons();
    buttons.buttonNoThanksOptions = NoThanksButtons();
    Object& texts = Node(offer, "Localization");
    auto& labels = texts.Add<GetXButtonLocalization>();
    // The order of this list matters: "get" comes first and "next" second, whether the second is
    // added here or by the caller.
    labels.localizationGetXButtons.emplace_back(AddHiddenLabel(texts, "Get", "GET"));
    if (ownNextLabel) labels.localizationGetXButtons.emplace_back(AddHiddenLabel(texts, "Next", "NEXT"));
    labels.localizationNoThanks = AddHiddenLabel(texts, "NoThanks", "NO THANKS");
    return labels;
}

/// All that lies under a page's centrepiece: the reward and the ways on.
void FinishPage(Object& page, Object& centrepiece, int getLabel, bool ownNextLabel) {
    // The centrepiece already exists when this runs, so the reward and the buttons are created
    // after it.
    auto& rules = page.Add<FinalScreenCustom>();
    page.Add<NextLevelEvent>();
    Object& reward = AddReward(page);
    SkipLabelsTo(page, getLabel);
    GetXButtonLocalization& labels = AddOffer(page, ownNextLabel);
    Object& offer = *labels.Owner().Parent();
    Object& next = AddNextButton(page);
    // Fills the second place of the list with the next button's visible label. The mission page
    // takes this path; the ordinary page passes true and has a hidden label there instead.
    if (!ownNextLabel) labels.localizationGetXButtons.push_back(next.FindChild("Text")->Get<Label>());

    auto& restart = page.Add<CustomFinalButtonsController>();
    restart.defaultButtonRestart = AddRestartButton(page);
    restart.rewardButtonRestart = AddRewardedRestartButton(page);
    // At 0.6 the restart button precedes the ways on, which come at 0.8.
    restart.delayButtonsShow = kRestartDelay;

    // The assignment stores the new panel in the rules and yields the same reference, which is
    // then dereferenced to set up the preset. With a rewarded video loaded the offer is shown, and
    // without one the plain next button.
    Preset(*(rules._mainPresetRewardLoaded = PresetPanel(page, "RewardLoadedPreset"))).Show(offer, kButtonsDelay);
    Preset(*(rules._mainPresetRewardNotLoaded = PresetPanel(page, "RewardNotLoadedPreset")))
        .Show(next, kButtonsDelay);
    Preset(*(rules._RewardedClickedPreset = PresetPanel(page, "RewardedClickedPreset"))).Show(next);
    // Hides both restart buttons as well, so it need not know which of them was up.
    Preset(*(rules._NextLevelClickedPreset = PresetPanel(page, "NextLevelClickedPreset")))
        .Hide(offer)
        .Hide(next)
        .Hide(*restart.defaultButtonRestart)
        .Hide(*restart.rewardButtonRestart);
    AddChestBox(rules, centrepiece, reward);
    AddFlight(page);
}

Object& AddMissionPage(Object& screen) {
    Object& page = Node(screen, "FinalScreenMissionComplete").SetActive(false);
    AddCelebration(page, Rgb(0x5a2fd0), Rgb(0xff7ab8), 270);
    AddTitle(page, "MISSION COMPLETED", kTitleY, Rgb(0xff8a1f));
    // The percent ring is the centrepiece here, the thing that the chest box later replaces. On
    // the ordinary page the cheering hero has that part.
    FinishPage(page, AddPercentRing(page, 265), 25, false);
    return page;
}

Object& AddSky(Object& page) {
    return AddCelebration(page, Rgb(0x2456e6), Rgb(0x58d5ff), 90);
}

Object& AddUsualPage(Object& screen) {
    Object& page = Node(screen, "FinalScreenSimple").SetActive(false);
    AddSky(page);
    AddTitle(page, "LEVEL COMPLETED", kTitleY, kViolet);
    AddResultStars(page, kStarsY);
    FinishPage(page, AddCheeringHero(page, kPodiumY), 31, true);
    return page;
}

}  // namespace

void BuildFinalScreen(Object& screen) {
    auto& chooser = screen.Add<ChoosingFinalScreenMono>();
    chooser.finalScreenMissionComplete = AddMissionPage(screen);
    chooser.finalScreenStandard = AddUsualPage(screen);
    screen.Add<ChangerFailScreen>();
}

void BuildStandardFinalScreen(Object& screen) {
    auto& rules = screen.Add<FinalScreen>();
    rules._rewardMultiplier = 3;
    rules._particleDiamondMultiplier = 0.5f;
    SkipLabelsTo(screen, 28);
    AddSky(screen);
    AddTitle(screen, "LEVEL COMPLETED", kTitleY, kViolet);
    AddResultStars(screen, kStarsY);
    Object& hero = AddCheeringHero(screen, kPodiumY);
    Object& reward = AddReward(screen);
    AddFlight(screen);
    MainPreset(screen);

    SkipLabelsTo(screen, 31);
    Object& getX = RewardedButton(screen, "Button_GetX", kOfferPlace, "GET").Owner().SetActive(false);
    // The label must be found under its first name before it is renamed; a later search for "Text"
    // will not find it.
    getX.FindChild("Text")->SetName("Text_GetX");
    Beckon(getX);
    SkipLabelsTo(screen, 33);
    Object& noThanks = TextButton(screen, "Button_NoThanks", kDeclinePlace, "NO THANKS").Owner().SetActive(false);
    FadeIn(noThanks);
    Object& next = AddNextButton(screen);
    Object& restart = AddRestartButton(screen);
    AddChestBox(rules, hero, reward);

    // The restart button is 108 wide and set in by 82, together 190, so a shift of 200 to the left
    // takes it wholly out of view.
    const Vec2 offstage{-200, 0};
    Object& offer = PresetPanel(screen, "OfferPreset", {.main = true, .adsDependent = true});
    // With ads the offer comes at 0.8 and the way to decline at 0.95. The other side shows the
    // next button at 0.8 in their stead, and on both the restart button slides in at 0.6.
    Preset(offer, true)
        .Hide(next)
        .Slide(restart, offstage, kRestartDelay)
        .Show(getX, kButtonsDelay)
        .Show(noThanks, 0.95f);
    Preset(offer, false)
        .Hide(getX)
        .Hide(noThanks)
        .Slide(restart, offstage, kRestartDelay)
        .Show(next, kButtonsDelay);
    rules._mainPreset = offer;
    rules._RewardedClickedPreset = PresetPanel(screen, "RewardedClickedPreset");
    // The next button takes the place of the offer, so the offer is hidden at once while the
    // button waits 1.3.
    Preset(*rules._RewardedClickedPreset).Hide(getX).Hide(noThanks).Show(next, 1.3f);
    rules._NextLevelClickedPreset = PresetPanel(screen, "NextLevelClickedPreset");
    Preset(*rules._NextLevelClickedPreset).Hide(getX).Hide(noThanks).Hide(next).Hide(restart);
}

void SendRewardsTo(Object& screen, Object& balance) {
    // Among::All matters here, as the pages are built inactive and a search among active objects
    // would pass them over. If there are no pages, nothing happens.
    for (const Ref<FinalScreenBase>& page : screen.GetAllInChildren<FinalScreenBase>(Among::All)) {
        page->_diamondMainText = balance.GetInChildren<DynamicChangeableNumber>(Among::All);
    }
}

}  // namespace bv
