/*
 * Builds the shop that opens between levels: a counter with three blade offers, another with three
 * chests, and a window that offers a single blade. The shop component is added first, because the
 * exits of both counters call it, and it then receives the counters as an ordered list. Buttons
 * are tied straight to methods of the offer, case and window components, which hold references to
 * the pictures, marks and model points made here. Counters and window start inactive, and their
 * opening animations belong to the objects that get turned on.
 */
#include "content/catalogue/item_ids.h"
#include "content/finishes/shop_segments.h"
#include "content/sounds/chest_clips.h"
#include "content/sounds/shop_sounds.h"
#include "content/ui/chest_show.h"
#include "content/ui/screens/shop_parts.h"
#include "content/ui/screens/shop_screens.h"
#include "localisation/tables/language_choice.h"
#include "progression/native_shop/offers.h"
#include "progression/native_shop/reward_cases.h"

namespace bv {
namespace {

using namespace ui;

// Cards and cases are 250 wide, so a column of 266 leaves gaps of 16. Column 0 is centred at -266,
// column 1 at 0 and column 2 at 266.
constexpr float kCounterHeight = 790, kColumn = 266;
constexpr float kArrival = 0.6f;  // seconds, for the hero to be on his way in before the shelves come up

/// One kind of shop: a counter that rises over the lower half of the screen, and leaves the store in view above it.
Object& AddCounter(Object& panel, std::string name) {
    Object& counter = Node(panel, std::move(name)).SetActive(false);
    shop::Counter(counter, kCounterHeight);
    counter.Add<AudioSource>();
    // It waits 1300 below its place, more than its height of 790, until 0.6 s have passed, and is
    // up at 1.1 s.
    counter.Add<Animator>().AddState("Rise").Offset(counter,
                                                    {{kArrival, {0, -1300, 0}}, {kArrival + 0.5f, {}, Ease::Out}});
    return counter;
}

Button& VideoButton(Object& parent, std::string name, const Place& place, std::string text) {
    Button& button = RewardedButton(parent, std::move(name), place, std::move(text));
    // The "Icon" child comes from RewardedButton and must be there. The cover is laid over it with
    // 3 to spare on each side, so that it hides the video mark completely when shown.
    Object& mark = *button.Owner().FindChild("Icon");
    Image& cover = Shape(mark, "image_adsOff", Fill(-3), kGold, 12);
    Icon(cover.Owner(), "Icon", "no_signal", Fill(3));
    button.Owner().Add<ScreensRewardButtonState>().adsOffImage = cover.Owner();
    return button;
}

/// Where a model goes so that its middle is at that place, swaying.
Object& ModelPoint(Object& parent, const Place& place, float scale) {
    Object& stand = Node(parent, "Stand", place).SetLocalScale(scale);
    stand.Add<Animator>()
        .AddState("Sway")
        .Rotation(stand, {{0, {0, -18, 0}}, {1.4f, {0, 18, 0}}, {2.8f, {0, -18, 0}}})
        .Loop();
    // The drop of 60 is inside the scaled stand, so it grows with the scale: 111 at 1.85 and 180
    // at 3. The sway turns the stand, and the point goes with it.
    return Node(stand, "ModelPoint", Centre(0, -60, 0, 0));
}

Object& CheckMark(Object& parent, std::string name, const Place& place) {
    Image& mark = Shape(parent, std::move(name), place, kGreen, kRound);
    mark.outline = 5;
    mark.outlineColor = kWhite;
    Icon(mark.Owner(), "Icon", "check", Fill(place.size.y * 0.18f));
    PopIn(mark.Owner());
    return mark.Owner().SetActive(false);
}

// The caller names the segment that comes next. Offers passes 1 and the cases pass 0, each being
// the other's position in nativeShopScreens, so a new order there means new numbers here.
void AddExit(Object& counter, NativeShopMonoBehaviour& shop, int nextSegment) {
    Button& exit =
        ChunkyButton(counter, "Button_Exit", Bottom(0, kBannerHeight + 76, 560, 112), kBlue, {"EXIT STORE"});
    exit.onClick.Add(shop, &NativeShopMonoBehaviour::Leave, nextSegment);
    exit.onClick.Add([shop = Ref(shop)] {
        RideOutOfShop([shop] {
            // This runs when the ride out is over, not at the tap. The shop may have gone by then,
            // so the reference is checked first.
            if (shop) shop->EndLevel();
        });
    });
}

// Puts one group of blades on a card, with two ways to get one: crystals or a video. The model,
// the trophy for a completed group and the frame share one centre, 125 below the top of the card.
void AddOffer(NativeShopDefaultState& store, int column, const char* group, Color color) {
    Object& card =
        Node(store.Owner(), fmt::format("Offer_{}", column + 1), Bottom((column - 1) * kColumn, 520, 250, 480));
    auto& offer = card.Add<NativeShopProductPreView>();
    offer.targetGroupId = group;
    offer.productBoughtSound = sounds::ShopReveal();
    // emplace_back returns the element it has just stored, so the store's list and this card refer
    // to the same frame.
    offer.greenFrame = store.greenFrames.emplace_back(
        Shape(card, "Frame", Top(0, 125, 266, 266), kGreen, 42).Owner().SetActive(false));
    Shape(card, "Picture", Top(0, 125, 250, 250), color.Lighter(0.55f), 34).bottomColor = color;
    Icon(card, "Glow", "glow", Top(0, 125, 240, 240), kWhite.WithAlpha(0.7f));
    offer.spawnProductModelPoint = ModelPoint(card, Top(0, 125, 0, 0), 1.85f);
    offer.completedGroupMark = Icon(card, "AllOwned", "trophy", Top(0, 125, 170, 170)).Owner().SetActive(false);
    offer.completedMark = CheckMark(card, "Taken", Bottom(0, 110, 130, 130));

    Button& buy = ChunkyButton(card, "Button_Buy", Bottom(0, 164, 250, 104), kGreen, {});
    Icon(buy.Owner(), "Icon", "crystal", Left(54, 5, 60, 60));
    Object& price = RichText(buy.Owner(), "Price", "", Fill(84, 18, 20, 8), Outlined(46)).Owner();
    auto& forCrystals = buy.Owner().Add<NativeShopDefaultButton>();
    forCrystals.costText = price.Get<TextGraphic>();
    buy.onClick.Add(forCrystals, &NativeShopDefaultButton::GetTargetProduct);
    // The crystal button is listed with the store, but the video button is not.
    store.nativeShopButtons.emplace_back(forCrystals);

    Button& video =
        VideoButton(card, "Button_Video", Bottom(0, 52, 250, 104), MorvenexGameL10NFactory::Create()->Free());
    video.onClick.Add(video.Owner().Add<NativeShopRewardButton>(), &NativeShopRewardButton::GetTargetProduct);
    // Both ways of paying are handed over together, so the offer can treat them as one set.
    offer.unlockProductButton = {buy.Owner(), video.Owner()};
}

Object& AddOffers(Object& panel, NativeShopMonoBehaviour& shop) {
    Object& counter = AddCounter(panel, "Offers");
    Ribbon(counter, "BLADE STORE", Bottom(0, kCounterHeight + 30, 520, 104), kRed, 54);
    auto& store = counter.Add<NativeShopDefaultState>();
    AddOffer(store, 0, items::kCommonBlades.group, kBlue);
    AddOffer(store, 1, items::kRareBlades.group, kViolet);
    AddOffer(store, 2, items::kEpicBlades.group, Rgb(0xff9024));
    AddExit(counter, shop, 1);
    return counter;
}

NativeShopRewardProductTitle& AddBestPrize(Object& counter) {
    // Centred at 750 and 190 high, the panel reaches from 655 to 845 and so stands 55 above the
    // counter's edge at 790.
    Object& panel = Node(counter, "TitlePanel", Bottom(0, kCounterHeight - 40, 700, 190));
    Image& plate = Shape(panel, "Plate", Fill(0, 20, 0, 20), kViolet, 44);
    plate.bottomColor = Rgb(0x6a35d6);
    plate.outline = 6;
    plate.outlineColor = kSunlight;
    Icon(panel, "Rays", "rays", Right(140, 0, 320, 320), kSunlight).Owner().Add<SpotlightEffects>();
    Text(panel, "Text", "BEST PRIZE", Left(230, 0, 400, 120), Outlined(56, kSunlight));
    auto& title = panel.Add<NativeShopRewardProductTitle>();
    title.targetTypeId = items::kBladeType;
    title.spawnProductModelPoint = ModelPoint(panel, Right(140, 0, 0, 0), 1.8f);
    // It lies where the prize model goes and starts inactive, so that the two do not cover each
    // other.
    title.crystalsCase = Icon(panel, "Crystals", "crystal_bag", Right(140, 0, 190, 190)).Owner().SetActive(false);
    return title;
}

// The table is a plain child without a place on the screen. It only carries the amounts for the
// cases to draw on.
Object& AddTable(Object& counter, std::vector<int> amounts) {
    auto& table = counter.AddChild("CrystalTable").Add<PrizeDiamondsController>();
    table.costs = std::move(amounts);
    return table.Owner();
}

NativeShopRewardProductState& AddCase(Object& cases, int column) {
    Object& cell = Node(cases, fmt::format("Case_{}", column + 1), Bottom((column - 1) * kColumn, 460, 250, 360));
    auto& state = cell.Add<NativeShopRewardProductState>();
    state.fixedRewardCrystals = 1000;
    state.productBoughtSound = sounds::ShopReveal();

    Object& holder = Node(cell, "Holder", Centre(0, -30, 0, 0));
    // The hop and the chest have an animator each, on nested objects, so a chest can hop without
    // breaking off its rattle.
    state.caseHolder = holder.Add<Animator>();
    state.caseHolder->AddTriggeredState("UpdateCasePositionTrigger")
        .Offset(holder, {{0, {}}, {0.12f, {0, 22, 0}, Ease::Out}, {0.4f, {}, Ease::Bounce}});
    Object& stage = Stage(holder, {}, 88);
    const ChestModel chest = StandChest(stage, ChestLook::Royal);
    state.currentCaseModel = stage.Add<Animator>();
    state.crystalsInCase = chest.treasure;
    // The start moves by 0.4 s with each column, giving 0, 0.4 and 0.8, so that the three chests
    // do not rattle in step.
    Rattle(state.currentCaseModel->AddState("Wait").Lasting(2).Loop(), chest, 0.4f * column, 5);
    // The first key turns the body back to the pose it had when it was built, in case the trigger
    // cuts into a rattle. The sound needs the AudioSource that AddCases puts on the parent before
    // it calls this function. The final event comes at 0.7 s, well after the lid is up at 0.3 s.
    state.currentCaseModel->AddTriggeredState("OpenCaseTrigger")
        .Rotation(chest.body, {{0, ToEuler(chest.body.LocalRotation())}})
        .Rotation(chest.lid, {{0, {}}, {0.3f, {ChestModel::kOpenAngle, 0, 0}, Ease::Overshoot}})
        .Call(0, shop::Playing(*cases.Get<AudioSource>(), chest_clips::Open()))
        .Call(0.7f, state, &NativeShopRewardProductState::CaseOpenFinalEvent);

    Object& crystals = Icon(cell, "Crystals", "crystal_pile", Centre(0, 110, 140, 140)).Owner();
    RichText(crystals, "Amount", "", Centre(0, -70, 220, 64), Outlined(54));
    state.crystalsImage = crystals.SetActive(false);
    state.bestPrizeIcon = Node(cell, "BestPrize", Centre(0, 0, 0, 0)).SetLocalScale(1.6f).SetActive(false);
    for (Object* prize : {&crystals, &*state.bestPrizeIcon}) PopIn(*prize, 0.15f);
    state.starsParticles = Fireworks(cell, {0, 40}, 0.45f);
    state.checkMarkIcon = CheckMark(cell, "Taken", Bottom(0, 52, 92, 92));

    // Both buttons use this place, and the "Taken" mark has the same centre, so one of the three
    // should show at a time. The free button is the one that starts active.
    const Place place = Bottom(0, 52, 250, 104);
    Button& free = ChunkyButton(cell, "Button_Open", place, kGreen, {"OPEN"});
    free.onClick.Add(state, &NativeShopRewardProductState::FreeOpenCase);
    state.freeButton = free.Owner();
    Button& video = VideoButton(cell, "Button_Video", place, MorvenexGameL10NFactory::Create()->Open());
    video.onClick.Add(state, &NativeShopRewardProductState::GetTargetProduct);
    state.rewardButton = video.Owner().SetActive(false);
    return state;
}

Object& AddCases(Object& panel, NativeShopMonoBehaviour& shop) {
    Object& counter = AddCounter(panel, "RewardCases");
    SkipLabelsTo(counter, 121);
    NativeShopRewardProductTitle& title = AddBestPrize(counter);
    Object& freeTable = AddTable(counter, {60, 80, 100, 120, 150});
    // The smallest amount for a video, 200, is more than the largest free one, 150.
    Object& videoTable = AddTable(counter, {200, 250, 300, 400});
    Object& cases = Node(counter, "Cases");
    cases.Add<AudioSource>();
    cases.Add<NativeShopRewardProductsInfo>();
    for (int column = 0; column < 3; ++column) {
        NativeShopRewardProductState& state = AddCase(cases, column);
        // The three cases share one title and the same two tables, so a change to any of these
        // reaches all three.
        state.nativeShopRewardProductTitle = title;
        state.diamondsToGetController1 = freeTable;
        state.diamondsToGetController2 = videoTable;
    }
    AddExit(counter, shop, 0);
    return counter;
}

// Builds the window with its dimmer first and the card after it. Claiming and declining both go to
// the window's component, and closing is started by a trigger.
Object& AddPopUpOffer(Object& panel) {
    Object& window = Node(panel, "RewardWindow").SetActive(false);
    auto& offer = window.Add<NativeShopRewardProductWindow>();
    Dimmer(window);
    Object& card = Panel(window, "Card", Centre(0, 60, 680, 860));
    Shape(card, "Picture", Top(0, 310, 580, 420), kViolet.Lighter(0.5f), 40).bottomColor = kViolet;
    Icon(card, "Rays", "rays", Top(0, 310, 410, 410)).Owner().Add<SpotlightEffects>();
    offer.productModelSpawn = ModelPoint(card, Top(0, 310, 0, 0), 3);
    SkipLabelsTo(card, 131);
    VideoButton(card, "Button_Claim", Bottom(0, 230, 480, 136), "CLAIM")
        .onClick.Add(offer, &NativeShopRewardProductWindow::GetProduct);
    TextButton(card, "Button_NoThanks", Bottom(0, 94, 480, 100), "NO THANKS", kSoftInk)
        .onClick.Add(offer, &NativeShopRewardProductWindow::CloseRewardWindow);
    Ribbon(card, "CHOOSE A BLADE", Top(0, 10, 580, 116), kBlue, 48);

    Animator& animator = window.Add<Animator>();
    animator.AddState("Show")
        .Alpha(window, {{0, 0}, {0.15f, 1}})
        .Scale(card, {{0, 0.7f}, {0.3f, 1, Ease::Overshoot}});
    // The name comes from the component's own constant, so both sides agree on it. The window is
    // disabled at 0.2 s, when the fade has reached 0, and not before, or the fade would be cut
    // short.
    animator.AddTriggeredState(NativeShopRewardProductWindow::kCloseTrigger)
        .Alpha(window, {{0, 1}, {0.2f, 0}})
        .Call(0.2f, offer, &NativeShopRewardProductWindow::DisableCurrentWindow);
    return window;
}

}  // namespace

void BuildNativeShopScreen(Object& screen) {
    auto& shop = screen.Add<NativeShopMonoBehaviour>();
    Object& panel = Part(Node(screen, "ShopPanel"), Entrance::Fade);
    // A braced list is evaluated from left to right, so the offers are built before the cases and
    // get position 0. Both counters are still inactive after this, and the shop has to turn one
    // on.
    shop.nativeShopScreens = {AddOffers(panel, shop), AddCases(panel, shop)};
    shop.nativeShopRewardWindow = AddPopUpOffer(panel);
    MainPreset(screen);
}

}  // namespace bv
