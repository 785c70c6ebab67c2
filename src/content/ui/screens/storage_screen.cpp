/*
 * Builds the blade storage: a stage with the hero and a magnified blade above a shelf of cells
 * that scrolls sideways. The start screen must exist first, because its button is looked up here
 * and made to open this screen; the header's button closes it. The cell and the grid are only
 * templates, kept under an inactive node and handed to ShopStorageProductsInitial with the window.
 */
#include "content/catalogue/item_ids.h"
#include "content/models/hero.h"
#include "content/sounds/shop_sounds.h"
#include "content/ui/screens/shop_parts.h"
#include "content/ui/screens/shop_screens.h"
#include "localisation/tables/language_choice.h"
#include "progression/character_shop/hero_skin.h"
#include "progression/storage/shop_storage.h"

namespace bv {
namespace {

using namespace ui;
using namespace ui::shop;

constexpr int kColumns = 14;  // two full rows
// Two rows with a gap above, between and below: 444 + 48 = 492.
constexpr float kShelfHeight = 2 * kCell + 3 * kGap;
constexpr float kCounterHeight = kBannerHeight + kShelfHeight + 50;

Object& CellTemplate(Object& templates, AudioSource& source) {
    Object& object = Node(templates, "Cell", Centre(0, 0, kCell, kCell));
    ShopStorageProductModel& cell = object.Add<ShopStorageProductModel>();
    cell.closedProductIcon = "cell_locked";
    cell.availableProductSprite = "cell_owned";
    cell.activeProductIcon = "cell_worn";
    Object& picture = Icon(object, "Picture", cell.closedProductIcon, Fill()).Owner();
    // The cell lifts its model by 60.
    cell.spawnGameObjectPoint = object.AddChild("Point", {0, -66, -100}).SetLocalScale(1.2f);

    Image& area = Shape(picture, "Button_Choose", Fill(), kClear);
    area.raycastTarget = true;
    // Starts off, to match the locked picture the cell begins with.
    cell.chooseProductButton = area.Owner().SetActive(false);
    Event<>& click = area.Owner().Add<Button>().onClick;
    click.Add(area.Owner().Add<ShopStorageProductChoose>(),
              &ShopStorageProductChoose::ChooseCurrentProductCallback);
    click.Add(Playing(source, sounds::ShopWear()));
    return object;
}

Object& ContentTemplate(Object& templates) {
    // The storage starts its content at a fixed position. This pivot makes that the left end, in any window.
    constexpr float kStart = ShopStorageProductsInitial::OptimalRectPositionX;
    // The cells, the gaps between them and the padding need 3348; the width comes to 3368, which
    // leaves 20 spare.
    constexpr float kWidth = kColumns * (kCell + kGap) + 36;
    Object& content = Node(templates, "Blades", Left(0, 0, kWidth, kShelfHeight));
    // The left edge lies at the position minus pivot times width, which cancels to 0 for any
    // start. Were kStart 842, the pivot would be 0.25 and the edge 842 - 0.25 * 3368 = 0.
    RectOf(content).SetPivot({kStart / kWidth, 0.5f}).SetAnchoredPosition({kStart, 0});
    GridLayout& grid = content.Add<GridLayout>();
    grid.columns = kColumns;
    grid.cellSize = Vec2(kCell);
    grid.spacing = Vec2(kGap);
    grid.padding = kGap;

    return content;
}

}  // namespace

void BuildStorageScreen(Object& screen, Object& startScreen) {
    Object& opener = *startScreen.FindChild("Button_ShopStorage");
    opener.Add<ShopStorageButtonSettings>();
    opener.Get<Button>()->onClick.Add(screen, &Object::SetActive, true);
    FadeIn(screen);

    Backdrop(screen, "Sky", Rgb(0x6a35d8), Rgb(0xff9ad5));
    AudioSource& source = screen.Add<AudioSource>();
    const Stage stage = AddStage(screen, ShopStorageCharacterView::kObjectName, kCounterHeight, 1.3f);
    ShopStorageCharacterView& preview = stage.area.Add<ShopStorageCharacterView>();
    preview.characterModelTag = ScriptableObjectReceiver::SkinControllerName;
    // The blade is magnified, and its hilt lies in the hero's hand.
    constexpr float kZoom = 2.15f, kHeroSize = 270;
    constexpr Vec3 kBladeAt{170, 62, -70}, kHeroAt{-40, kHeroSize / 2, 0};
    preview.characterModelSpawnPoint = stage.turntable.AddChild("SpawnPoint", kBladeAt).SetLocalScale(kZoom);
    preview.characterScale = Vec3(kHeroSize / (2 * kHeroRadius) / kZoom);
    // The spawn point magnifies all that hangs from it, so the hero's size and offset are divided
    // by the zoom to cancel it. The offset (-210, 73, 70) becomes about (-97.7, 34, 32.6), and
    // scaled back up it lands him at kHeroAt, half his height above the podium.
    preview.characterPosition = (kHeroAt - kBladeAt) / kZoom;
    stage.turntable.Add<Animator>()
        .AddState("Sway")
        .Rotation(stage.turntable, {{0, {0, -28, 0}}, {3, {0, 28, 0}}, {6, {0, -28, 0}}})
        .Loop();
    Header(screen, MorvenexGameL10NFactory::Create()->Blades()).onClick.Add(screen, &Object::SetActive, false);
    // Added before the scrolling window, so that the cells are drawn over the slab.
    Counter(screen, kCounterHeight);

    Object& templates = Node(screen, "Templates").SetActive(false);
    ShopStorageProductsInitial& storage = screen.Add<ShopStorageProductsInitial>();
    storage.productContainerName = ProductsContainer::kObjectName;
    storage.targetTypeId = items::kBladeType;
    storage.scrollPanel = Window(screen, "StorageScrollView", Band(kBannerHeight + 20, kShelfHeight)).Owner();
    storage.contentView = ContentTemplate(templates);
    storage.productView = CellTemplate(templates, source);
}

}  // namespace bv
