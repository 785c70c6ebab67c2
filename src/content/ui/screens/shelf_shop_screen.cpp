/*
 * Builds the shop in which products lie on shelves that are paged sideways, with the hero
 * previewed above the counter. One shelf and one cell are made as inactive templates and handed to
 * the factory on the paged content, together with a group to leave out. Choosing or buying in a
 * cell refreshes the hero preview and plays a sound. The preview, sound source, title and buttons
 * have to exist before the templates are connected to them, which sets the order of the build.
 */
#include "content/catalogue/item_ids.h"
#include "content/sounds/shop_sounds.h"
#include "content/ui/screens/shop_parts.h"
#include "content/ui/screens/shop_screens.h"
#include "localisation/tables/language_choice.h"
#include "progression/shelf_shop/shop_pager.h"
#include "progression/shelf_shop/shop_shelves.h"

namespace bv {
namespace {

using namespace ui;
using namespace ui::shop;

constexpr float kWidth = ShopFactory::WidthOfOneShelf;
// Heights are stacked from the bottom up: button row, three rows of cells, then the counter's top.
// A change here also moves the title plate, the page marks and the hero's stage.
constexpr float kShelfBottom = kButtonRow + 122, kShelfHeight = 3 * (kCell + kGap) + 16;
constexpr float kCounterHeight = kShelfBottom + kShelfHeight + 44;

Image& Frame(Object& cell, std::string name, Color color) {
    // The negative inset lets the frame reach 3 beyond the cell on every side.
    Image& frame = Shape(cell, std::move(name), Fill(-3), kWhite, 40);
    frame.hollow = true;
    frame.outline = 11;
    frame.outlineColor = color;
    return frame;
}

Object& CellTemplate(Object& panel, StoreCharacterPreView& preview, ParticleSystem& confetti, AudioSource& source) {
    Object& object = Node(panel, "CellTemplate", Centre(0, 0, kCell, kCell)).SetActive(false);
    CellPicture(object, "cell_owned");
    object.Add<Button>();
    ProductInit& cell = object.Add<ProductInit>();
    cell._outline = Icon(object, "Outline", "cell_worn", Fill()).Owner().SetActive(false);
    Icon(object, "LockedSprite", "cell_locked", Fill());

    Object& holder = object.AddChild("3dObject", {0, 6, -100}).SetLocalScale(196);
    // Scale keys multiply the resting scale, so 1 means the 196 set above. The turn of -360 ends
    // facing the way it began.
    holder.Add<Animator>()
        .AddTriggeredState("Select")
        .Scale(holder, {{0, 0.7f}, {0.3f, 1, Ease::Overshoot}})
        .Rotation(holder, {{0, {}}, {0.5f, {0, -360, 0}, Ease::Out}});
    // States the resting pose outright, so a "Select" that is cut short does not leave the model
    // small or half turned.
    holder.Get<Animator>()->AddState("Rest").Scale(holder, {{0, 1}}).Rotation(holder, {{0, {}}});

    Image& light = Frame(object, "Light", kWhite);
    // Frame gives a hollow outline; this one is filled again so that the whole cell lights up.
    light.hollow = false;
    light.color = kGold;
    Icon(light.Owner(), "Glyph", "question", Fill(52));
    Animator& animator = object.Add<Animator>();
    // Keeps the light invisible at rest. "Highlight" brings it up by 0.08 and has it gone by 0.26,
    // so a quick run over several cells reads as a moving light.
    animator.AddState("Rest").Alpha(light.Owner(), {{0, 0}});
    animator.AddTriggeredState("Highlight")
        .Alpha(light.Owner(), {{0.08f, 1}, {0.26f, 0}})
        .Call(0, Playing(source, sounds::ShopNotch()));

    // The character is put on the scene first, so that the bounce acts on the new one. The same
    // action serves choosing and buying, which differ in their sound and in the confetti for a
    // purchase.
    const Action showOff = [preview = Ref(preview)] {
        preview->InstantiateCharacterOnScene();
        preview->Bounce();
    };
    cell.onChosen.Add(showOff);
    cell.onChosen.Add(Playing(source, sounds::ShopWear()));
    cell.onBought.Add(showOff);
    cell.onBought.Add(Playing(source, sounds::ShopReveal()));
    cell.onBought.Add(ConfettiAt(confetti, object));
    return object;
}

ShelfClass& ShelfTemplate(Object& content) {
    // Left places the middle of the shelf, so half its width puts its left edge on that of the
    // content.
    Object& shelf = Node(content, "ShelfTemplate", Left(kWidth / 2, 0, kWidth, kShelfHeight)).SetActive(false);
    GridLayout& grid = shelf.Add<GridLayout>();
    grid.cellSize = Vec2(kCell);
    grid.spacing = Vec2(kGap);
    grid.padding = kGap;
    return shelf.Add<ShelfClass>();
}

/// Gives the content, whose left edge is held from the view's middle.
Object& Pager(Object& panel) {
    ScrollView& view =
        Window(panel, "ShelfScrollView", Bottom(0, kShelfBottom + kShelfHeight / 2, kWidth, kShelfHeight));
    Object& content = Node(view.Owner(), "Shelves", Centre(0, 0, kWidth, kShelfHeight));
    // With the pivot on the left edge and the position half a width left of the middle, the first
    // shelf fills the view. Content that gets wider then grows to the right and the first shelf
    // stays in place.
    view.content = RectOf(content).SetPivot({0, 0.5f}).SetAnchoredPosition({-kWidth / 2, 0});
    return content;
}

void PageMarks(Object& panel) {
    Object& row = Node(panel, "PageMarks", Bottom(0, kShelfBottom - 18, 700, 24));
    row.Add<RowLayout>().spacing = 22;
    ShelfMark& marks = row.Add<ShelfMark>();
    marks._baseColor = Rgb(0x5870d6);
    marks._activeColor = {1.3f, 1.2f, 0.2f};  // a dot gets about two thirds of the way there
    marks._activeScale = Vec2(1.8f);
    Shape(row, "Mark", Centre(0, 0, 20, 20), marks._baseColor, kRound);
}

TextGraphic& TitlePlate(Object& panel) {
    Image& plate = Shape(panel, "TitlePlate", Bottom(0, kCounterHeight, 460, 88), kViolet.Lighter(0.15f), kRound);
    plate.bottomColor = kViolet.Darker(0.15f);
    plate.outline = 6;
    plate.outlineColor = kWhite;
    return RichText(plate.Owner(), "GroupTitle", "", Fill(30, 10, 30, 10), Outlined(44));
}

/// The catalogue reads each group's title from a label.
void NameGroups(Object& panel, ProductsContainer& catalogue) {
    // The three word lists below keep the same order of languages, and a new entry must keep it
    // too.
    const auto t = MorvenexGameL10NFactory::Create();
    const std::pair<items::Range, std::string> titles[]{
        {items::kHats, t->Pick({"HATS", "ШЛЯПЫ", "SOMBREROS", "HÜTE", "CHAPEAUX", "CAPPELLI", "CHAPÉUS", "帽子",
                                "ぼうし", "모자", "หมวก"})},
        {items::kHeads, t->Pick({"FACES", "ЛИЦА", "CARAS", "GESICHTER", "VISAGES", "VOLTI", "ROSTOS", "头像",
                                 "かお", "얼굴", "ใบหน้า"})},
        {items::kBodies, t->Pick({"OUTFITS", "НАРЯДЫ", "TRAJES", "OUTFITS", "TENUES", "ABITI", "ROUPAS", "服装",
                                  "ふく", "의상", "ชุด"})},
        {items::kSkins, t->Characters()},
        {items::kCommonBlades, t->Blades() + " I"},
        {items::kRareBlades, t->Blades() + " II"},
        {items::kEpicBlades, t->Blades() + " III"},
        {items::kVipBlades, t->Blades() + " VIP"}};
    Object& labels = Node(panel, "GroupTitles").SetActive(false);
    for (const auto& [range, title] : titles) {
        // The slot is found through the group, not the position in the list, so the pairs above
        // may stand in any order.
        catalogue._groupTitles.at(catalogue.GroupIndex(range.group)) =
            RichText(labels, range.group, title, Fill(), Plain(40));
    }
}

}  // namespace

void BuildShelfShop(Object& screen, MorvenexScreensManager& manager) {
    // The price, the caption that the binder knows as 239, and the amount of crystals.
    SkipLabelsTo(screen, 238);
    Object& panel = ShopPanel(screen);
    NameGroups(panel, Catalogue());
    Backdrop(panel, "Sky", kSkyTop, kSkyBottom);
    AudioSource& source = panel.Add<AudioSource>();
    // The title plate is 88 high and centred on the counter's top, so the extra 44 starts the
    // stage at the plate's upper edge.
    StoreCharacterPreView& preview = AddHeroPreview(AddStage(panel, "ShelfShopHero", kCounterHeight + 44, 0.64f));
    Button& close = Header(panel, MorvenexL10NFactory::Create()->Shop());
    close.onClick.Add(manager, &MorvenexScreensManager::HideShopScreen);
    Counter(panel, kCounterHeight);

    Object& content = Pager(panel);
    PageMarks(panel);
    ShelfClass& shelf = ShelfTemplate(content);
    shelf._groupTitleText = TitlePlate(panel);
    shelf._closeButton = close;
    shelf._getRandomButton = PriceButton(panel, "Button_UnlockRandom",
                                         Bottom(-202, kButtonRow, kButtonSize.x, kButtonSize.y), "Text_Cost");
    // Starts disabled, so it cannot be pressed until other code enables it.
    shelf._getRandomButton->interactable = false;
    Object& crystals =
        ChunkyButton(panel, "Button_GetCrystals", Bottom(202, kButtonRow, kButtonSize.x, kButtonSize.y), kGold)
            .Owner();
    DressCrystalsForVideo(crystals.Add<GetDiamondsButton>(), source);

    ShopFactory& factory = content.Add<ShopFactory>();
    factory._shelfObject = shelf.Owner();
    // The cell's handlers hold on to this preview, confetti and sound source, so one set serves
    // the whole shop.
    factory._productObject = CellTemplate(panel, preview, AddConfetti(panel), source);
    factory._groupsNotForSale = {items::kCrystalPrizes.group};
    ShopScrolling& pager = content.Add<ShopScrolling>();
    pager.MinsignificantDeltaX = 70;
    pager._snapSpeed = 18;
    // Drags are caught on the view, which stays still, and passed to the pager on the content that
    // moves inside it.
    content.Parent()->Add<DragEvents>().onDragging.Add(pager, &ShopScrolling::Scroll);
}

}  // namespace bv
