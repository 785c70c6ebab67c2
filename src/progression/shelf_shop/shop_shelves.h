#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "progression/catalogue/products_container.h"
#include "screens/framework/base_screen_controller.h"

namespace bv {

class ShelfClass;
class ShopScrolling;

/// On the scroll content: fills it with shelves and cells when the shop first opens, since the screens are rebuilt
/// for every level and most levels never open it.
class ShopFactory final : public Component {
public:
    static constexpr int MaxitemOnOneScreen = 9;
    static constexpr float WidthOfOneShelf = 820;

    // Inactive templates. The shelf's parent gets the shelves.
    Ref<Object> _shelfObject, _productObject;
    /// Prizes, which have no place in a shop.
    std::vector<std::string> _groupsNotForSale;

    void BuildShop();

private:
    void OnWake() override { BuildShop(); }
    void CreateShelf();
    void CreateCell(const ProductRef& product);

    std::vector<Ref<Object>> _shelfs;
};

/// A cell of the shelf shop. Its object is a button, and its children are "LockedSprite" and "3dObject".
class ProductInit final : public BaseScreenController {
public:
    ProductRef _product;
    Ref<Object> _outline;  // shown while the product is worn
    Event<> onChosen, onBought;

    const Product& GetProduct() const { return *_product; }
    bool Owned() const;

    void DetermineStatus();
    void SelectProduct();
    void DeselectProduct() { _outline->SetActive(false); }
    void HighlightOn();
    void Buy();
    void OnClicked();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    Ref<ShelfClass> _shelf;
    Ref<ProductsContainer> _productsContainer;
    Ref<Object> _lockedSprite, _productObject;
};

/// One page of the shelf shop. While it is the page in view, the screen's title and random button are its own.
class ShelfClass final : public BaseScreenController {
public:
    static constexpr float TimeIncreaseRatio = 1.487999f;  // highlights for each candidate
    static constexpr float kOpeningSeconds = 0.2f;

    Ref<TextGraphic> _groupTitleText;
    Ref<Button> _getRandomButton, _closeButton;
    bool _firstShelf = false;

    void SetShelfActive();
    /// Over all shelves.
    void SelectProduct(const std::string& typeId, int id);
    void GetRandomItem();
    void SetActiveCloseButton();
    /// The locked cells.
    std::vector<Ref<ProductInit>> DisabledProducts() const;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    Routine Open();
    Routine Draw();
    const std::string& Group() const { return _products.at(0)->GetProduct().GroupId(); }
    static bool AnyDrawing();

    std::vector<Ref<ProductInit>> _products, _allProducts;
    Ref<ProductsContainer> _productsContainer;
    Ref<ShopScrolling> _scrolling;
    Ref<TextGraphic> _costText;
    RoutineHandle _draw;
    bool _drawing = false;  // from the tap until the item is paid for
};

}  // namespace bv
