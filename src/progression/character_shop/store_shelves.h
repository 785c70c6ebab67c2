#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "progression/catalogue/products_container.h"

namespace bv {

inline constexpr const char* kExclusiveSkinGroup = "store-exclusive-skin";

/// Lays out the character shop's shelves, and notes that the player has been in.
class StoreDataMonoBehaviour final : public Component {
public:
    static constexpr const char* CompletedLevelsPrefs = "CompletedLevelsWithoutOpeningStore";

    Ref<Object> scrollView;
    Prefab contentPanel, exclusiveContentPanel, productPreview, exclusiveProductPreview;

    /// Authoring: a hidden shelf for each group whose id begins with "store". The cells get their models later.
    void CreateStoreItems(const std::vector<ProductRef>& products);

private:
    void OnStart() override;
};

/// Shows a badge when the player has stayed away from the shop for some levels.
class SaleImageMonoBehaviour final : public Component {
public:
    Ref<Object> saleImage;
    int maxLevelCompleted = 0;

private:
    void OnStart() override;
};

/// Blue for the common shelves, gold for the exclusive one.
class ChangeBackgroundStyle final : public Component {
public:
    static constexpr const char* BlueBool = "EnableBlueBackgroundBool";

    Ref<Object> blueBackground;  // its animator knows `BlueBool`
    Ref<Image> shadow;
    std::string blueShadow, goldShadow;

    /// 0 is blue and 1 gold.
    void ChangeBackgroundSprite(int index);
};

/// The row of tabs, which are its children. It keeps the shelf that is shown up to date.
class SwitchShelfType final : public Component {
public:
    static constexpr const char* LastShopShelfIndex = "LastShopShelfIndex";
    static constexpr const char* ScrollPanelName = "StoreScrollView";
    static constexpr const char* UnlockRandomButtonName = "UnlockButtonForDiamonds";
    static constexpr const char* GetMoreButtonName = "UnlockButtonForReward";
    static constexpr const char* kPriceTextName = "ProductCountText";
    static constexpr int kExclusiveShelf = 3;

    Color activeButtonColor, inactiveButtonColor;
    std::string productContainerName;
    Ref<Object> exclusiveTextHint;

    /// Of a random unlock on the shelf that is shown.
    int CurrentCost() const { return _currentCost; }

    void ChangeProducts(int index);
    void UpdateAllProducts();
    void GetCurrentCost(const std::string& productGroupId);
    void SetActiveButton(int index);
    /// A common shelf takes off the exclusive skin.
    void DisableOtherProducts(int index);
    void DisableUnlockButton(int index);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    int StoredShelf() const;
    void ShowStyleOf(int index);

    Ref<ScrollView> _scrollView;
    Ref<Object> _unlockRandomButton, _getDiamondsButton;
    Ref<ProductsContainer> _productContainer;
    int _currentCost = 0;
    bool _reopened = false;
};

}  // namespace bv
