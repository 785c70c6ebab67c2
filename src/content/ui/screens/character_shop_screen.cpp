/*
 * Builds the character shop: shelves of products, tabs that switch them, a hero on a podium, and
 * the buttons that unlock more. Store components create the shelves and cells through the builder
 * functions given to them here, after which the shelves are laid out by the number and size of
 * their children. The cells share one confetti system, and one audio source serves their unlock
 * clips and the crystals button. Build order is part of the result, since it fixes the indices of
 * the plain labels and which sibling comes last.
 */
#include "content/sounds/shop_sounds.h"
#include "content/ui/screens/shop_parts.h"
#include "content/ui/screens/shop_screens.h"
#include "localisation/tables/language_choice.h"
#include "progression/character_shop/random_unlock.h"
#include "progression/character_shop/store_cells.h"
#include "progression/character_shop/store_effects.h"
#include "progression/character_shop/store_shelves.h"
#include "progression/character_shop/video_offers.h"

// The binder gives this screen's plain labels their texts by their order: four for each exclusive cell, the hint,
// and then those of the three buttons.
namespace bv {
namespace {

using namespace ui;
using namespace ui::shop;

// The shelf is sized for two rows of common cells with a gap between them, plus 32 to spare. The
// counter, the tabs and the stage take their heights from these values, so a change here moves
// them as well.
constexpr float kShelfBottom = kButtonRow + 80, kShelfHeight = 2 * kCell + kGap + 32, kMargin = 26;
constexpr float kCounterHeight = kShelfBottom + kShelfHeight + 64;
constexpr Vec2 kCard{283, 460};
// Five minutes between free unlocks.
constexpr float kCooldownSeconds = 300;
constexpr int kVideosForASkin = 3;

/// What every cell shares.
struct Effects {
    Ref<ParticleSystem> confetti;
    Ref<AudioSource> source;
};

/// While the cell rattles, prizes flicker over it ever more slowly. Then it bursts open.
void UnlockShow(Clip& clip, ProductModelMonoBehaviour& cell, Object& reel, const Effects& effects) {
    constexpr float kOpensAt = 1.15f;
    constexpr std::array kGlyphs{"hat", "crown", "head", "gift", "body", "heart"};
    constexpr std::array kColors{kGold, kRed, kGreen, kViolet, kBlue};

    clip.Call(0, cell, &ProductModelMonoBehaviour::ShowFinalParticlesEvent).Active(reel, 0, true);
    float time = 0;
    // The step grows by 0.011 each time: notches fall at 0, 0.055, 0.121, 0.198 and so on, up to
    // the eleventh at 1.045. Stopping 0.1 before the cell opens leaves a short pause on the last
    // glyph.
    for (std::size_t notch = 0; time < kOpensAt - 0.1f; time += 0.055f + 0.011f * notch++) {
        clip.Call(time, Playing(*effects.source, sounds::ShopNotch()))
            .Call(time, [reel = Ref(reel), notch, kGlyphs, kColors] {
                // Five colours against six glyphs, so a pair comes back only after 30 notches. The
                // last notch, number 10, shows a gold "body".
                reel->Get<Image>()->color = kColors[notch % kColors.size()];
                reel->Child(0).Get<Image>()->sprite = kGlyphs[notch % kGlyphs.size()];
            });
    }
    // The reel goes at the very moment the reveal sounds and the cell is told to update, so the
    // flicker never covers the opened product. The cell shrinks to 0.75 by then, swells to 1.12
    // and is at rest by 1.5.
    clip.Active(reel, kOpensAt, false)
        .Call(kOpensAt, Playing(*effects.source, sounds::ShopReveal()))
        .Call(kOpensAt, cell, &ProductModelMonoBehaviour::ShowParticlesEvent)
        .Call(kOpensAt, cell, &ProductModelMonoBehaviour::SendUpdateEvent)
        .Scale(cell.Owner(),
               {{0, 1}, {1, 0.92f}, {kOpensAt, 0.75f}, {kOpensAt + 0.12f, 1.12f}, {kOpensAt + 0.35f, 1}});
}

// Does what both kinds of cell need, and must run before their own additions, which use the spawn
// point and the animator made here. The look is a prefix for sprite names: "cell" gives
// "cell_owned" and "cell_worn".
ProductModelMonoBehaviour& Cell(Object& object, const Vec2& size, const std::string& look, const Effects& effects) {
    MakeNode(object, Left(0, 0, size.x, size.y));
    ProductModelMonoBehaviour& cell = object.Add<ProductModelMonoBehaviour>();
    cell.productActiveSprite = look + "_owned";
    cell.productSelectedSprite = look + "_worn";
    cell.pointSpawn = object.AddChild("Point");
    cell.idleParticles = AddSparkles(object, "Idle", size * 0.36f, 2);
    cell.idleParticles->playOnEnable = true;
    cell.finalParticles = effects.confetti;
    object.Add<Button>().onClick.Add(cell, &ProductModelMonoBehaviour::OnClick);

    // Only a hidden cell opens, so that a late turn cannot cut an unlock short.
    Animator& animator = object.Add<Animator>();
    // The cell waits at scale 0 until its shelf's trigger arrives, so it is not seen before its
    // turn.
    animator.AddState("Hidden").Scale(object, {{0, 0}});
    animator.AddState("Open").Scale(object, {{0, 0}, {0.26f, 1, Ease::Overshoot}});
    animator.OnTrigger(ContentViewMonoBehaviour::OpenShopTrigger, "Open", "Hidden");
    return cell;
}

void CommonCell(Object& object, const Effects& effects) {
    ProductModelMonoBehaviour& cell = Cell(object, Vec2(kCell), "cell", effects);
    CellPicture(object, "cell_secret");
    cell.pointSpawn->SetLocalPosition({0, 6, 0}).SetLocalScale(0.98f);

    Image& reel = Shape(object, "Reel", Fill(), kGold, 38);
    reel.outline = 9;
    reel.outlineColor = kWhite;
    // UnlockShow finds the glyph as the reel's child 0, so nothing may be put into the reel ahead
    // of it.
    Icon(reel.Owner().SetActive(false), "Glyph", "hat", Fill(46));
    cell.beginParticles = AddSparkles(object, "Begin", Vec2(kCell / 2), 22, 4);

    Animator& animator = *object.Get<Animator>();
    // UnlockShow hides the reel only at 1.15. Hiding it here too means a cell that opens again
    // after its unlock was cut short does not keep a stale glyph on top.
    animator.AddState("Open").Active(reel.Owner(), 0, false);
    UnlockShow(animator.AddTriggeredState(ProductModelMonoBehaviour::UnlockTrigger), cell, reel.Owner(), effects);
}

void VideosButton(Object& card, const ILocalizedGame& texts) {
    Button& button = ChunkyButton(card, "RewardUnlockButton", Bottom(0, 76, kCard.x - 32, 100), kGold);
    // The two texts split the button between them: their insets keep "Text" and "Count" in
    // separate bands beside the video mark.
    Object& object = button.Owner();
    const Color edge = Rgb(0x7a4310);
    Text(object, "Text", texts.Watch(), Fill(78, 52, 14, 8), Outlined(28, kWhite, edge));
    ExclusiveProductRewardButton& offer = object.Add<ExclusiveProductRewardButton>();
    offer.rewardCountText = Text(object, "Count", "", Fill(78, 16, 14, 44), Outlined(30, kWhite, edge));
    offer.adsOffImage = VideoMarks(object, Left(48, 5, 54, 54));
    offer._getRewardProductExclusivePrefs = "ExclusiveSkinVideos";
    offer.maxRewardCount = kVideosForASkin;
    button.onClick.Add(offer, &ExclusiveProductRewardButton::ShowRewardVideo);
}

// Adds exactly four plain labels in a fixed order: the button's "Text" and "Count", then
// "LockedProductText", then "Name". The binder goes by that order, so adding, removing or moving
// one gives wrong texts to this cell and to the labels after it.
void ExclusiveCell(Object& object, const Effects& effects) {
    constexpr float kModelHeight = 92, kModelScale = 0.94f;
    const auto texts = MorvenexGameL10NFactory::Create();
    ProductModelMonoBehaviour& cell = Cell(object, kCard, "card", effects);
    CellPicture(object, "card_locked");
    cell.exclusiveProduct = true;
    cell.pointSpawn->SetLocalPosition({0, kModelHeight, 0}).SetLocalScale(kModelScale);

    VideosButton(object, *texts);
    Object& locked = Text(object, "LockedProductText", texts->WatchToUnlock(), Centre(0, -85, kCard.x - 28, 34),
                          Plain(20, Rgb(0xeadcff)))
                         .Owner();
    // The teaser hangs on the locked text and so disappears along with it. The text is at -85, and
    // 92 + 85 = 177 above that brings the teaser to 92, the height at which the spawn point holds
    // the real model. Its scale carries the same 0.94 for the same reason.
    locked.AddChild("Teaser", {0, kModelHeight + 85, 0}).SetLocalScale(250 * kModelScale).Add<ProductTeaser>();
    object.Add<ExclusiveProductModel>().exclusiveProductNameText =
        Text(object, "Name", "", Centre(0, -46, kCard.x - 28, 48), Outlined(34));
}

void Shelf(Object& shelf) {
    // The width stays 0 until Arrange knows how many cells there are. With the pivot on the left
    // edge, the shelf then grows to the right and its start stays put.
    MakeNode(shelf, Left(0, 0, 0, kShelfHeight));
    RectOf(shelf).SetPivot({0, 0.5f}).SetAnchoredPosition({});
    shelf.Add<ContentViewMonoBehaviour>();
}

void ExclusiveShelf(Object& shelf) {
    Shelf(shelf);
    const auto t = MorvenexGameL10NFactory::Create();
    // The names carry no ids; their order is all that tells them apart, so a new one in the middle
    // moves those behind it.
    shelf.Add<ContentExclusiveViewMonoBehaviour>().exclusiveProductNames = {
        t->Quiffo(),    t->Knight(),    t->Soldier(),  t->Samurai(), t->Spy(),
        t->Astronaut(), t->Superhero(), t->Vampire(),  t->Monk(),    t->Druid(),
        t->Dj(),        t->MetalMan(),  t->WingsMan(), t->Pirate(),  t->Policeman()};
}

/// Column by column from the left: cells in two rows, cards in one.
void Arrange(Object& shelf) {
    // Scroll positions are worked out for a view this wide.
    constexpr float kNarrowestView = 834;
    const Vec2 size = RectOf(shelf.Child(0)).Size(), pitch = size + kGap;
    // Needs at least one child, whose size stands for the whole shelf. Anything taller than a
    // common cell gets a single row. Columns are rounded up: nine cells in two rows take (9 + 1) /
    // 2 = 5.
    const int rows = size.y > kCell ? 1 : 2, columns = (shelf.ChildCount() + rows - 1) / rows;
    const float width = columns * pitch.x - kGap + 2 * kMargin;
    RectOf(shelf).SetSizeDelta({width, kShelfHeight});
    for (int i = 0; i < shelf.ChildCount(); ++i) {
        // The integer division i / rows gives the column and the remainder gives the row. In two
        // rows, cell 3 is in column 1 and half a pitch below the middle, cell 2 half a pitch above
        // it.
        const Vec2 at(kMargin + size.x / 2 + i / rows * pitch.x, ((rows - 1) / 2.f - i % rows) * pitch.y);
        RectOf(shelf.Child(i)).SetAnchoredPosition(at);
        ProductModelMonoBehaviour& cell = *shelf.Child(i).Get<ProductModelMonoBehaviour>();
        // The scroll share that brings the cell to the middle of the view, clamped for cells near
        // the ends. On a shelf 1834 wide, a cell at 917 gives (917 - 417) / 1000 = 0.5.
        cell.normalizePosition = Clamp01((at.x - kNarrowestView / 2) / (width - kNarrowestView));
        if (cell.exclusiveProduct) shelf.Child(i).SetName("Exclusive-" + std::to_string(cell.ProductId()));
    }
}

void Shelves(Object& panel, const Effects& effects) {
    Object& view = Window(panel, SwitchShelfType::ScrollPanelName, Band(kShelfBottom, kShelfHeight)).Owner();
    view.Add<ScrollData>();
    StoreDataMonoBehaviour& store = panel.Add<StoreDataMonoBehaviour>();
    store.scrollView = view;
    store.contentPanel = {"Shelf", Shelf};
    store.exclusiveContentPanel = {"ExclusiveShelf", ExclusiveShelf};
    // The store keeps these builders, while the effects passed in are a temporary of the caller,
    // so each lambda holds its own copy of the references.
    store.productPreview = {"Product", [effects](Object& cell) { CommonCell(cell, effects); }};
    store.exclusiveProductPreview = {"Exclusive", [effects](Object& cell) { ExclusiveCell(cell, effects); }};
    // The panels and previews above must be set by now, since the shelves are built from them.
    // Arrange comes afterwards because it needs the finished children and their product data.
    store.CreateStoreItems(Catalogue().Products());
    for (const Ref<Object>& shelf : view.Children()) Arrange(*shelf);
    view.Get<ScrollView>()->content = RectOf(view.Child(0));
}

SwitchShelfType& Tabs(Object& panel) {
    Object& row = Node(panel, "Tabs", Bottom(0, kCounterHeight - 4, 800, 112));
    SwitchShelfType& tabs = row.Add<SwitchShelfType>();
    tabs.activeButtonColor = Rgb(0x4cc4ff);
    tabs.inactiveButtonColor = Rgb(0x4659ad);
    tabs.productContainerName = ProductsContainer::kObjectName;

    for (const std::string glyph : {"hat", "head", "body", "crown"}) {
        // Read before the tab is added, so it runs from 0 to 3 and puts the centres at -288, -96,
        // 96 and 288. The same index goes to ChangeProducts, so the order of the glyphs must match
        // the order of the shelves.
        const int index = row.ChildCount();
        Image& lip = Shape(row, "Tab_" + glyph, Centre((index - 1.5f) * 192, 0, 172, 108), kGold, 32);
        lip.bottomColor = kInk;
        lip.outline = 4;
        lip.outlineColor = kInk;
        lip.raycastTarget = true;
        Object& tab = lip.Owner();
        Image& ring = Shape(tab, "Chosen", Fill(-6), kWhite, 38);
        ring.hollow = true;
        ring.outline = 9;
        ring.outlineColor = kWhite;
        Shape(tab, "Face", Fill(4, 14, 4, 4), kWhite, 28);
        if (index == SwitchShelfType::kExclusiveShelf) {
            Shape(tab, "Gilding", Fill(4, 14, 4, 4), kGold.Lighter(0.3f), 28).bottomColor = Rgb(0xff9d14);
        }
        Icon(tab, "Icon", glyph, Centre(0, 5, 68, 68));
        tab.Add<Button>().onClick.Add(tabs, &SwitchShelfType::ChangeProducts, index);
    }
    return tabs;
}

/// The sky and the podium turn to gold for the exclusive shelf.
void Styles(ChangeBackgroundStyle& style, Image& sky, const Stage& stage) {
    // Static, so the gold podium is built once and later calls reuse it.
    static const MeshRef goldPodium = PodiumMesh(Rgb(0x9a4be8), Rgb(0xffd23f));
    // Each swap gets a hidden model of its own as a template, and a clip calls the swap to put
    // that mesh on the podium.
    const auto podium = [&](const char* name, MeshRef mesh) -> ExampleTrueCodding& {
        ExampleTrueCodding& swap = stage.podium.Add<ExampleTrueCodding>();
        swap.templateSkinObject = stage.area.AddChild(name).SetActive(false);
        AddModel(*swap.templateSkinObject, "Podium", std::move(mesh));
        return swap;
    };
    // A share of 0 is the blue sky and 1 the gold one. Blue is set at once, while Gold starts from
    // 0.6 and takes 0.15 seconds for the rest.
    const auto gild = [sky = Ref(sky)](float share) {
        sky->color = Lerp(kSkyTop, Rgb(0xf0681f), share);
        sky->bottomColor = Lerp(kSkyBottom, Rgb(0xfff07a), share);
    };
    Animator& animator = sky.Owner().Add<Animator>();
    // The blue template borrows the mesh the podium has now, so this must run before a swap has
    // changed it.
    animator.AddState("Blue")
        .Drive({{0, 0}}, gild)
        .Call(0, podium("BluePodium", stage.podium.Child(0).Get<MeshRenderer>()->mesh),
              &ExampleTrueCodding::InitialMeshComponent);
    animator.AddState("Gold")
        .Drive({{0, 0.6f}, {0.15f, 1}}, gild)
        .Call(0, podium("GoldPodium", goldPodium), &ExampleTrueCodding::InitialMeshComponent);
    animator.OnBool(ChangeBackgroundStyle::BlueBool, true, "Blue")
        .OnBool(ChangeBackgroundStyle::BlueBool, false, "Gold");

    style.blueBackground = sky.Owner();
    style.shadow = stage.halo;
    style.blueShadow = "halo_blue";
    style.goldShadow = "halo_gold";
}

void UnlockButtons(Object& panel) {
    Button& paid =
        PriceButton(panel, SwitchShelfType::UnlockRandomButtonName,
                    Bottom(-202, kButtonRow, kButtonSize.x, kButtonSize.y), SwitchShelfType::kPriceTextName);
    UnlockRandomProduct& unlock = paid.Owner().Add<UnlockRandomProduct>();
    unlock.inactiveColorButton = {0.62f, 0.55f, 0.72f};
    paid.onClick.Add(unlock, &UnlockRandomProduct::UnlockRandom);

    Button& free = ChunkyButton(panel, SwitchShelfType::GetMoreButtonName,
                                Bottom(202, kButtonRow, kButtonSize.x, kButtonSize.y), kGold);
    Object& object = free.Owner();
    // Both texts have the same place, as the countdown and the caption take turns on the button.
    const Place words = Fill(112, 26, 22, 14);
    const Color edge = Rgb(0x7a4310);
    UnlockRewardProductMonoBehaviour& reward = object.Add<UnlockRewardProductMonoBehaviour>();
    reward.timerButtonText = Text(object, "Timer", "00:00:00", words, Outlined(48, kWhite, edge));
    reward.activeButtonText =
        Text(object, "Text", MorvenexL10NFactory::Create()->UnlockRandom(), words, Outlined(36, kWhite, edge));
    reward.secondsToWait = kCooldownSeconds;
    reward.soldOutAlpha = 0.4f;
    VideoMarks(object, Left(66, 7, 76, 76));
    object.Add<CheckerNetwork>();
    free.onClick.Add(reward, &UnlockRewardProductMonoBehaviour::RewardButtonClick);
}

// Returns the source because the unlock clips and the crystals button play through it too; that is
// why it is made before the shelves.
AudioSource& Sounds(Object& panel) {
    Object& object = panel.AddChild(ShopSoundsMonoBehaviour::kObjectName);
    AudioSource& source = object.Add<AudioSource>();
    ShopSoundsMonoBehaviour& shop = object.Add<ShopSoundsMonoBehaviour>();
    shop.buyItemClip = sounds::ShopPay();
    shop.switchCategoriesClip = sounds::ShopTab();
    shop.switchDefaultItemClip = sounds::ShopWear();
    shop.switchExclusiveItemClip = sounds::ShopWearExclusive();
    return source;
}

}  // namespace

void BuildCharacterShop(Object& screen, MorvenexScreensManager& manager) {
    // Comes before anything is added to the screen, so that the shop's first plain label gets
    // index 177.
    SkipLabelsTo(screen, 177);
    Object& panel = ShopPanel(screen);
    const auto texts = MorvenexGameL10NFactory::Create();
    Image& sky = Backdrop(panel, "Sky", kSkyTop, kSkyBottom);
    AudioSource& source = Sounds(panel);
    const Stage stage = AddStage(panel, StoreCharacterPreView::kObjectName, kCounterHeight + 50, 1);
    AddHeroPreview(stage);
    Header(panel, texts->Shop()).onClick.Add(manager, &MorvenexScreensManager::HideShopScreen);
    Counter(panel, kCounterHeight);

    ParticleSystem& confetti = AddConfetti(panel);
    Shelves(panel, {confetti, source});
    SwitchShelfType& tabs = Tabs(panel);
    Styles(tabs.Owner().Add<ChangeBackgroundStyle>(), sky, stage);
    // Made after the shelves and before the unlock buttons, because its label has to come between
    // theirs.
    tabs.exclusiveTextHint = Text(panel, "ExclusiveHint", texts->CompleteDailyMissionsToGetItems(),
                                  Bottom(0, kButtonRow, 740, 120), Outlined(38, Rgb(0xffe27a)))
                                 .Owner();
    UnlockButtons(panel);
    Object& crystals = ChunkyButton(panel, "Button_GetCrystals", TopRight(140, 204, 232, 100), kGold).Owner();
    DressCrystalsForVideo(crystals.Add<GetMoreDiamondsMonoBehaviour>(), source);

    // The cells needed the confetti early, so it was made before them and is moved to the end
    // here. The blocking panel is added afterwards and so still comes later than the confetti.
    confetti.Owner().SetAsLastSibling();
    Shape(panel, ProductModelMonoBehaviour::kBlockingPanelName, Fill(), kClear);
}

void AddShopBadge(Object& startScreen) {
    // The start screen must already have its shop button, as the result is used without a check.
    Object& button = *startScreen.FindChild("Button_Shop");
    Object& badge = Icon(button, "SaleImage", "badge", TopRight(6, 6, 60, 60)).Owner().SetActive(false);
    Pulse(badge, 0.2f);
    SaleImageMonoBehaviour& sale = button.Add<SaleImageMonoBehaviour>();
    sale.saleImage = badge;
    sale.maxLevelCompleted = 3;
    // A tap on the shop button puts the badge away.
    button.Get<Button>()->onClick.Add(badge, &Object::SetActive, false);
}

}  // namespace bv
