#include "content/ui/chest_show.h"
#include "content/ui/screens/chest_screens.h"
#include "content/ui/screens/result_parts.h"
#include "content/ui/screens/result_screens.h"
#include "gameplay/sound/asmr_controller.h"
#include "screens/framework/screen_presets.h"
#include "screens/result/final_screen_choice.h"
#include "screens/result/final_screen_custom.h"
#include "screens/result/get_x_initialization.h"
#include "services/ads/dravo_ads_manager.h"

namespace bv {
namespace {

using namespace ui;

constexpr float kTitleY = 590, kStarsY = 385, kPodiumY = -70, kRewardY = -215;
// The restart button must be up before there is a way on, since going on is what takes it away again.
constexpr float kRestartDelay = 0.6f, kButtonsDelay = 0.8f;
const Place kRestartPlace = TopLeft(82, 82, 108, 108);

DynamicChangeableNumber& MakeCounting(Object& number) {
    number.Add<Animator>().AddTriggeredState("Twitch").Scale(number, {{0, 1.14f}, {0.12f, 1, Ease::Out}});
    auto& counting = number.Add<DynamicChangeableNumber>();
    number.Add<ChangeableNumberSoundEffects>();
    return counting;
}

DynamicChangeableNumber& AddBalance(Object& page) {
    Object& plate = Shape(page, "Balance", TopRight(150, 82, 240, 76), kInk, kRound).Owner();
    Icon(plate, "Crystal", "crystal", Left(14, 0, 92, 92));
    Object& number = Text(plate, "Text_Balance", "0", Fill(64, 6, 20, 6), Outlined(46)).Owner();
    number.Add<DiamondNumber>();
    return MakeCounting(number);
}

Object& AddFlight(Object& page) {
    Object& object = Node(page, "FinalDiamondFlight", Centre(0, kRewardY, 0, 0));
    auto& flight = object.Add<DiamondFlightManager>();
    flight._emptyTransform = Node(object, "Pivot");
    flight._randomRadius = {90, 340};
    flight._diamondPrefab = {"Crystal", [](Object& crystal) {
        MakeNode(crystal, Centre(0, 0, 72, 72)).Add<Image>().sprite = "crystal";
        crystal.Add<FlyingDiamond>()._StartSize = {0.7f, 1.15f};
    }};
    return object;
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
    MakeCounting(number);
    PopIn(reward, 0.45f);
    return reward;
}

Object& AddNextButton(Object& page) {
    Object& next = ChunkyButton(page, "Button_NextLevel", kOfferPlace, kGreen, {"NEXT"}).Owner();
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

/// Once the reward is banked, the chest box takes the place of these.
void AddChestBox(FinalScreenBase& rules, const std::vector<Ref<Object>>& makingWay) {
    Object& page = rules.Owner();
    Object& chest = AddChestBoxProgress(page, Centre(0, -70, 520, 520));
    rules._ChestBoxPreset = Arrangement(page, "ChestBoxPreset", {{chest}}, makingWay);
    rules._ChestBoxTime = 1.9f;
}

Label& AddHiddenLabel(Object& parent, std::string name, std::string text) {
    Label& label = Text(parent, std::move(name), std::move(text), Fill(), Plain(40));
    label.Owner().SetActive(false);
    return label;
}

/// Without a label of its own for "next", the caller must add one.
GetXButtonLocalization& AddOffer(Object& page, bool ownNextLabel) {
    Object& offer = Node(page, "GetXButtonInitialization");
    auto& buttons = offer.Add<GetXButtonInitializationMono>();
    buttons.buttonGetXOptions = GetXButtons();
    buttons.buttonNoThanksOptions = NoThanksButtons();
    Object& texts = Node(offer, "Localization");
    auto& labels = texts.Add<GetXButtonLocalization>();
    labels.localizationGetXButtons.emplace_back(AddHiddenLabel(texts, "Get", "GET"));
    if (ownNextLabel) labels.localizationGetXButtons.emplace_back(AddHiddenLabel(texts, "Next", "NEXT"));
    labels.localizationNoThanks = AddHiddenLabel(texts, "NoThanks", "NO THANKS");
    return labels;
}

/// All that lies under a page's centrepiece: the reward and the ways on.
void FinishPage(Object& page, Object& centrepiece, bool ownNextLabel) {
    auto& rules = page.Add<FinalScreenCustom>();
    page.Add<NextLevelEvent>();
    Object& reward = AddReward(page);
    rules._diamondMainText = AddBalance(page);
    GetXButtonLocalization& labels = AddOffer(page, ownNextLabel);
    Object& offer = *labels.Owner().Parent();
    Object& next = AddNextButton(page);
    if (!ownNextLabel) labels.localizationGetXButtons.push_back(next.FindChild("Text")->Get<Label>());

    auto& restart = page.Add<CustomFinalButtonsController>();
    restart.defaultButtonRestart = AddRestartButton(page);
    restart.rewardButtonRestart = AddRewardedRestartButton(page);
    restart.delayButtonsShow = kRestartDelay;

    rules._mainPresetRewardLoaded = Arrangement(page, "MainPresetRewardLoaded", {{offer, kButtonsDelay}});
    rules._mainPresetRewardNotLoaded = Arrangement(page, "MainPresetRewardNotLoaded", {{next, kButtonsDelay}});
    rules._RewardedClickedPreset = Arrangement(page, "RewardedClickedPreset", {{next}});
    rules._NextLevelClickedPreset = Arrangement(
        page, "NextLevelClickedPreset", {}, {offer, next, restart.defaultButtonRestart, restart.rewardButtonRestart});
    AddChestBox(rules, {centrepiece, reward});
    centrepiece.SetActive(true);
    reward.SetActive(true);
    AddFlight(page);
}

Object& AddMissionPage(Object& screen) {
    Object& page = Node(screen, "FinalScreenMissionComplete").SetActive(false);
    AddCelebration(page, Rgb(0x5a2fd0), Rgb(0xff7ab8), 270);
    AddTitle(page, "MISSION COMPLETED", kTitleY, Rgb(0xff8a1f));
    FinishPage(page, AddPercentRing(page, 265), false);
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
    FinishPage(page, AddCheeringHero(page, kPodiumY), true);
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
    for (int i = 0; i < 9; ++i) AddHiddenLabel(screen, "Spare", "");
    Object& sky = AddSky(screen);
    Object& title = AddTitle(screen, "LEVEL COMPLETED", kTitleY, kViolet);
    Object& stars = AddResultStars(screen, kStarsY);
    Object& hero = AddCheeringHero(screen, kPodiumY);
    Object& reward = AddReward(screen);
    rules._diamondMainText = AddBalance(screen);
    Object& balance = *rules._diamondMainText->Owner().Parent();
    Object& getX = RewardedButton(screen, "Button_GetX", kOfferPlace, "GET").Owner();
    getX.FindChild("Text")->SetName("Text_GetX");
    Beckon(getX);
    AddHiddenLabel(screen, "Spare", "");
    Object& noThanks = TextButton(screen, "Button_NoThanks", kDeclinePlace, "NO THANKS").Owner();
    FadeIn(noThanks);
    Object& next = AddNextButton(screen);
    Object& restart = AddRestartButton(screen);
    AddChestBox(rules, {hero, reward});
    Object& flight = AddFlight(screen);

    Object& main = Node(screen, "MainPreset");
    const auto with = [&](std::vector<Shown> shown) {
        for (Object* part : {&sky, &title, &stars, &hero, &reward, &balance, &flight}) shown.push_back({*part});
        shown.push_back({restart, kRestartDelay});
        return shown;
    };
    Arrange(main, with({{getX, kButtonsDelay}, {noThanks, 0.95f}}), {next}, true);
    Arrange(main, with({{next, kButtonsDelay}}), {getX, noThanks}, false);
    main.Get<ScreenStateReader>()->_adsDependent = true;
    main.Get<ScreenStateReader>()->_mainPreset = true;
    rules._mainPreset = main;
    rules._RewardedClickedPreset = Arrangement(screen, "RewardedClickedPreset", {{next, 1.3f}}, {getX, noThanks});
    rules._NextLevelClickedPreset = Arrangement(screen, "NextLevelClickedPreset", {}, {getX, noThanks, next, restart});
}

}  // namespace bv
