/*
 * Shows the products of one type in a scrolling list and lets the player choose which to use. The
 * list is a fresh clone of a content template, filled with a cell for each matching product. A
 * choice is first stored in the catalogue; then the character preview and all cells are rebuilt
 * from it, so the catalogue is the one source of what is active. The preview stands the active
 * blade and the hero's look at the same spawn point.
 */
#include "progression/storage/shop_storage.h"

#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "platform/storage/preferences.h"
#include "progression/character_shop/store_preview.h"

namespace bv {
namespace {

constexpr float kItemSize = 170;
constexpr Vec3 kItemLift{0, 60, 0};

// The size is added to the catalogue's scale and does not multiply it: a scale of 10 becomes 180.
Object& MakeModel(const Product& product, Object& parent) {
    return Instantiate(product.Object3D(), {parent}).SetLocalScale(product.Object3DScale() + kItemSize);
}

// Looked up by name on each call, so the cells need no reference to their list.
ShopStorageProductsInitial& Storage() {
    return *FindOn<ShopStorageProductsInitial>(ShopStorageProductsInitial::kObjectName);
}

}  // namespace

void ShopStorageProductModel::InitialProductViewStatus() {
    const ProductsContainer& catalogue = Storage().Container();
    // A product that is not available gets the closed view and neither a model nor a choose
    // button.
    if (!catalogue.IsProductAvailable(*_currentProductInfo)) return SetClosedProductView();
    InstantiateProductGameObject();
    EnableChooseProductButton();
    catalogue.IsProductActive(*_currentProductInfo) ? SetActiveProductView() : SetAvailableProductView();
}

void ShopStorageProductModel::InitialAllProductsViewStatus() {
    Storage().InitialAllProductsViewStatus();
}

void ShopStorageProductModel::SetActiveProduct() {
    Storage().Container().SetActiveProduct(_currentProductInfo->TypeId(), _currentProductInfo->Id());
}

void ShopStorageProductModel::UpdateCharacterView() {
    FindOn<ShopStorageCharacterView>(ShopStorageCharacterView::kObjectName)->UpdateCharacterModel();
}

void ShopStorageProductModel::InstantiateProductGameObject() {
    // Each choice refreshes all cells, so without this a second model would be put on top of the
    // first.
    DestroyNow(_model);
    _model = MakeModel(*_currentProductInfo, *spawnGameObjectPoint);
    // Adds to the position the model came with: a y of 5 and a catalogue y of 10 end at 75 with
    // the lift.
    _model->SetLocalPosition(_model->LocalPosition() + _currentProductInfo->Object3DPosition() + kItemLift);
}

void ShopStorageProductModel::ShowSprite(const std::string& sprite) {
    Owner().Child(0).Get<Image>()->sprite = sprite;
}

void ShopStorageProductChoose::ChooseCurrentProductCallback() {
    ShopStorageProductModel& cell = *Owner().GetInParent<ShopStorageProductModel>();
    cell.InvokeProductEvent();
    // Must come before both refreshes, as they read the active product back from the catalogue.
    cell.SetActiveProduct();
    cell.UpdateCharacterView();
    // All cells, because the one that was active before has to lose its mark too.
    cell.InitialAllProductsViewStatus();
}

void ShopStorageProductsInitial::UpdateContentStatus() {
    DestroyNow(_newContentView);
    // Must be found before InitialProducts, which reads the catalogue through it. The clone below
    // must exist by then as well, since the cells are put into it.
    _productsContainer = FindOn<ProductsContainer>(productContainerName);
    _newContentView = Clone(*contentView, {scrollPanel});
    InitialProducts();
    RectOf(*contentView).SetAnchoredPosition({OptimalRectPositionX, 0});
    UpdateScrollContent(*_newContentView);
}

void ShopStorageProductsInitial::InitialProducts() {
    // The old cells went with the old content, so their references must not be kept.
    _productsView.clear();
    for (const ProductRef& product : _productsContainer->Products()) {
        if (product->TypeId() != targetTypeId) continue;
        Object& cell = Clone(*productView, {_newContentView}).SetName("Stored" + std::to_string(product->Id()));
        _productsView.push_back(cell.Get<ShopStorageProductModel>());
        _productsView.back()->SetCurrentProductInfo(product);
    }
}

void ShopStorageProductsInitial::InitialAllProductsViewStatus() {
    for (const auto& cell : _productsView) cell->InitialProductViewStatus();
}

void ShopStorageProductsInitial::UpdateScrollContent(Object& targetContentView) {
    // The content shown before has been destroyed, so the view has to be pointed at the new one.
    scrollPanel->Get<ScrollView>()->content = RectOf(targetContentView);
}

void ShopStorageBladeTransform::InstantiateGameObject() {
    const Ref<Object> foot = Owner().FindChild("SpawnPoint");
    // Lifts the model by the distance between its foot and the spawn point. For a model at the
    // origin with its foot at -40, y becomes 40 and the foot stands on the point. The foot is
    // measured before it is destroyed.
    Owner().SetLocalPosition({0, std::abs(spawnPoint->ToLocal(foot->Position()).y), 0});
    DestroyNow(foot);
}

void ShopStorageCharacterView::UpdateCharacterModel() {
    InstantiateBladeModel();
    InstantiatePlayerSkin();
}

const Product& ShopStorageCharacterView::GetActiveBlade() const {
    const auto catalogue = FindOn<ProductsContainer>(ProductsContainer::kObjectName);
    std::vector<ProductRef> blades = catalogue->Products();
    std::erase_if(blades, [](const ProductRef& product) { return product->TypeId() != "blade-default"; });
    const auto worn =
        std::ranges::find_if(blades, [&](const auto& blade) { return catalogue->IsProductActive(*blade); });
    // If no blade is active, the first in the catalogue stands in. A catalogue without blades
    // makes `at` throw.
    return worn != blades.end() ? **worn : *blades.at(0);
}

void ShopStorageCharacterView::InstantiateBladeModel() {
    DestroyNow(_bladeModel);
    _bladeModel = MakeModel(GetActiveBlade(), *characterModelSpawnPoint);
    ShopStorageBladeTransform& stand = _bladeModel->GetOrAdd<ShopStorageBladeTransform>();
    // Must be set before the call below, which measures in this point's space.
    stand.spawnPoint = characterModelSpawnPoint;
    stand.InstantiateGameObject();
}

void ShopStorageCharacterView::InstantiatePlayerSkin() {
    DestroyNow(_newCharacterModel);
    _newCharacterModel = CloneHeroLook(characterModelTag, *characterModelSpawnPoint)
                             .SetLocalScale(characterScale)
                             .SetLocalPosition(characterPosition);
}

void ShopStorageButtonSettings::OnEnable() {
    // With a target of 5, a stored level of 3 hides the button and 4 leaves it shown. The
    // saturating sum keeps the largest level from overflowing into a negative one, which would
    // hide it.
    if (SaturatingAdd(Prefs().GetInt("Level"), 1) < targetLevel) Owner().SetActive(false);
}

}  // namespace bv
