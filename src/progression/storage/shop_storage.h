#pragma once

#include <string>
#include <vector>

#include "progression/catalogue/products_container.h"

namespace bv {

/// A cell of the storage screen. The image of its first child shows whether the item is closed, owned or worn.
class ShopStorageProductModel final : public Component {
public:
    Ref<Object> spawnGameObjectPoint, chooseProductButton;
    std::string activeProductIcon, closedProductIcon, availableProductSprite;

    const Product& CurrentProductInfo() const { return *_currentProductInfo; }
    void SetCurrentProductInfo(ProductRef product) { _currentProductInfo = std::move(product); }

    void InitialProductViewStatus();
    void InitialAllProductsViewStatus();
    void InvokeProductEvent() { _currentProductInfo->SelectedEvent(); }
    void SetActiveProduct();
    void UpdateCharacterView();

    void SetClosedProductView() { ShowSprite(closedProductIcon); }
    void SetAvailableProductView() { ShowSprite(availableProductSprite); }
    void SetActiveProductView() { ShowSprite(activeProductIcon); }
    /// Replaces the model that is there.
    void InstantiateProductGameObject();
    void EnableChooseProductButton() { chooseProductButton->SetActive(true); }

private:
    void OnStart() override { InitialProductViewStatus(); }
    void ShowSprite(const std::string& sprite);

    ProductRef _currentProductInfo;
    Ref<Object> _model;
};

/// On a cell's button, two levels below the cell.
class ShopStorageProductChoose final : public Component {
public:
    void ChooseCurrentProductCallback();
};

/// The storage screen: whenever it is shown, it lists the items of one slot afresh.
class ShopStorageProductsInitial final : public Component {
public:
    static constexpr const char* kObjectName = "ShopScreenStorage";
    static constexpr float OptimalRectPositionX = 1708.07f;

    std::string productContainerName, targetTypeId;
    Ref<Object> scrollPanel;
    Ref<Object> contentView, productView;  // templates, below something inactive

    ProductsContainer& Container() const { return *_productsContainer; }

    void UpdateContentStatus();
    void InitialProducts();
    void InitialAllProductsViewStatus();
    void UpdateScrollContent(Object& targetContentView);

private:
    void OnEnable() override { UpdateContentStatus(); }

    Ref<ProductsContainer> _productsContainer;
    Ref<Object> _newContentView;
    std::vector<Ref<ShopStorageProductModel>> _productsView;
};

/// On a blade's model: stands the blade on its child "SpawnPoint".
class ShopStorageBladeTransform final : public Component {
public:
    Ref<Object> spawnPoint;  // the model's parent

    void InstantiateGameObject();
};

/// Shows the hero with the blade that he wields.
class ShopStorageCharacterView final : public Component {
public:
    static constexpr const char* kObjectName = "StorageCharacterPreview";

    std::string characterModelTag;
    Ref<Object> characterModelSpawnPoint;
    Vec3 characterScale{160}, characterPosition{0, 155, 0};

    void UpdateCharacterModel();
    /// The first blade, if none is stored as worn.
    const Product& GetActiveBlade() const;
    void InstantiateBladeModel();
    void InstantiatePlayerSkin();

private:
    void OnEnable() override { UpdateCharacterModel(); }

    Ref<Object> _bladeModel, _newCharacterModel;
};

/// Hides the start screen's storage button before a level.
class ShopStorageButtonSettings final : public Component {
public:
    int targetLevel = 0;

private:
    void OnEnable() override;
};

}  // namespace bv
