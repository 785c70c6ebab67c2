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

constexpr float kShelfHeight = 3.4f * (kCell + kGap);
constexpr float kCounterHeight = kBannerHeight + kShelfHeight + 30;

Object& CellTemplate(Object& templates, AudioSource& source) {
    Object& object = Node(templates, "Cell", Centre(0, 0, kCell, kCell));
    ShopStorageProductModel& cell = object.Add<ShopStorageProductModel>();
    cell.closedProductIcon = "cell_locked";
    cell.availableProductSprite = "cell_owned";
    cell.activeProductIcon = "cell_worn";
    Object& picture = Icon(object, "Picture", cell.closedProductIcon, Fill()).Owner();
    // The cell lifts its model by 60.
    cell.spawnGameObjectPoint = object.AddChild("Point", {0, -62, -100}).SetLocalScale(1.12f);

    Image& area = Shape(picture, "Button_Choose", Fill(), kClear);
    area.raycastTarget = true;
    cell.chooseProductButton = area.Owner().SetActive(false);
    Event<>& click = area.Owner().Add<Button>().onClick;
    click.Add(area.Owner().Add<ShopStorageProductChoose>(), &ShopStorageProductChoose::ChooseCurrentProductCallback);
    click.Add(Playing(source, sounds::ShopWear()));
    return object;
}

Object& ContentTemplate(Object& templates) {
    Object& content = Node(templates, "Blades", {{0, 1}, {1, 1}, {}, {0, kShelfHeight}});
    RectOf(content).SetPivot({0.5f, 1}).SetAnchoredPosition({});
    GridLayout& grid = content.Add<GridLayout>();
    grid.cellSize = Vec2(kCell);
    grid.spacing = Vec2(kGap);
    grid.padding = kGap;
    grid.fitContent = true;
    return content;
}

}  // namespace

Object& AddStorageScreen(Object& parent) {
    Object& screen = Node(parent, ShopStorageProductsInitial::kObjectName).SetActive(false);
    Backdrop(screen, "Sky", Rgb(0x6a35d8), Rgb(0xff9ad5));
    AudioSource& source = screen.Add<AudioSource>();
    const Stage stage = AddStage(screen, ShopStorageCharacterView::kObjectName, kCounterHeight, 1);
    ShopStorageCharacterView& preview = stage.area.Add<ShopStorageCharacterView>();
    preview.characterModelTag = ScriptableObjectReceiver::SkinControllerName;
    preview.characterModelSpawnPoint = stage.turntable.SetLocalScale(1.7f);
    stage.turntable.Add<Animator>().AddState("Sway").Rotation(stage.turntable, {{0, {0, -28, 0}}, {3, {0, 28, 0}}, {6, {0, -28, 0}}}).Loop();
    Header(screen, MorvenexGameL10NFactory::Create()->Blades()).onClick.Add(screen, &Object::SetActive, false);
    Counter(screen, kCounterHeight);

    Object& templates = Node(screen, "Templates").SetActive(false);
    ShopStorageProductsInitial& storage = screen.Add<ShopStorageProductsInitial>();
    storage.productContainerName = ProductsContainer::kObjectName;
    storage.targetTypeId = "blade-default";
    storage.scrollPanel = Window(screen, "StorageScrollView", Band(kBannerHeight, kShelfHeight)).Owner();
    storage.contentView = ContentTemplate(templates);
    storage.productView = CellTemplate(templates, source);
    return screen;
}

}  // namespace bv
