/*
 * Builds the shop's shelves and switches between them. Tabs and shelves are matched by child
 * index, and the last index shown is kept in the preferences. ChangeProducts shows a shelf, makes
 * it the scroll view's content and then calls UpdateAllProducts, which works on that content:
 * cells first, then price, unlock button and preview. The count of levels played without a visit
 * is reset here and read by the sale badge.
 */
#include "progression/character_shop/store_shelves.h"

#include <map>

#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "platform/storage/preferences.h"
#include "progression/character_shop/random_unlock.h"
#include "progression/character_shop/store_cells.h"
#include "progression/character_shop/store_effects.h"
#include "progression/character_shop/store_preview.h"

namespace bv {

// Shelves are created in the order in which their groups first appear in the list, which matters
// because SwitchShelfType picks them by index.
void StoreDataMonoBehaviour::CreateStoreItems(const std::vector<ProductRef>& products) {
    std::map<std::string, Ref<Object>> shelves;
    for (std::size_t i = 0; i < products.size(); ++i) {
        const std::string& group = products[i]->GroupId();
        if (!group.starts_with("store")) continue;
        const bool exclusive = group == kExclusiveSkinGroup;
        // A reference into the map, so the shelf made below is found again by the group's next
        // product.
        Ref<Object>& shelf = shelves[group];
        if (!shelf)
            shelf = Instantiate(exclusive ? exclusiveContentPanel : contentPanel, {scrollView}).SetActive(false);

        Object& cell = Instantiate(exclusive ? exclusiveProductPreview : productPreview, {shelf});
        // Numbered by place in the whole list, so skipped products leave gaps: if the second of
        // three is not for the store, the cells are Product-0 and Product-2.
        if (!exclusive) cell.SetName("Product-" + std::to_string(i));
        cell.Get<ProductModelMonoBehaviour>()->product = products[i];
    }
}

void StoreDataMonoBehaviour::OnStart() {
    Prefs().SetInt(CompletedLevelsPrefs, 0);
}

void SaleImageMonoBehaviour::OnStart() {
    if (Prefs().GetInt(StoreDataMonoBehaviour::CompletedLevelsPrefs) >= maxLevelCompleted)
        saleImage->SetActive(true);
}

void ChangeBackgroundStyle::ChangeBackgroundSprite(int index) {
    // Other indices leave the style as it is.
    if (index != 0 && index != 1) return;
    shadow->sprite = index == 0 ? blueShadow : goldShadow;
    blueBackground->Get<Animator>()->SetBool(BlueBool, index == 0);
}

void SwitchShelfType::OnEnable() {
    ShowStyleOf(StoredShelf());
    // On the first enable OnStart has not run, so the scroll view is still unset and no refresh is
    // asked for; OnStart does it itself.
    _reopened = static_cast<bool>(_scrollView);
}

void SwitchShelfType::OnStart() {
    _scrollView = FindOn<ScrollView>(ScrollPanelName);
    _unlockRandomButton = FindByName(UnlockRandomButtonName);
    _getDiamondsButton = FindByName(GetMoreButtonName);
    _productContainer = FindOn<ProductsContainer>(productContainerName);
    // Comes last because it uses everything looked up above.
    ChangeProducts(StoredShelf());
}

void SwitchShelfType::OnFrame() {
    // The purse and the wardrobe may have changed while the shop was shut, or it was shut in mid-unlock.
    if (std::exchange(_reopened, false)) UpdateAllProducts();
}

// An index without a tab falls back to the first: with four tabs, a stored 4 gives 0.
int SwitchShelfType::StoredShelf() const {
    const int index = Prefs().GetInt(LastShopShelfIndex);
    return index >= 0 && index < Owner().ChildCount() ? index : 0;
}

void SwitchShelfType::ChangeProducts(int index) {
    for (const Ref<Object>& each : _scrollView->Owner().Children()) each->SetActive(false);
    ShopSoundsMonoBehaviour::Find()->SwitchCategoriesSound();
    Object& shelf = _scrollView->Owner().Child(index).SetActive(true);
    // Must be set before UpdateAllProducts, which collects its cells from the content.
    _scrollView->content = RectOf(shelf);
    // Stops a fling on the old shelf from carrying on in the new one.
    _scrollView->velocity = {};
    _unlockRandomButton->Get<UnlockRandomProduct>()->SetCurrentContent(shelf);
    UpdateAllProducts();
    SetActiveButton(index);
    Prefs().SetInt(LastShopShelfIndex, index);
    DisableOtherProducts(index);
    DisableUnlockButton(index);
    ShowStyleOf(index);
}

void SwitchShelfType::UpdateAllProducts() {
    const auto cells = _scrollView->content->Owner().GetAllInChildren<ProductModelMonoBehaviour>();
    for (const auto& cell : cells) cell->Refresh();
    // The first cell speaks for the shelf, whose cells share one group. An empty shelf would make
    // at() throw.
    GetCurrentCost(cells.at(0)->ProductGroupId());
    _unlockRandomButton->Get<UnlockRandomProduct>()->CheckUnlockedProducts();
    // Last, because refreshing the cells equips what is worn, and the preview copies the hero as
    // he then is.
    FindOn<StoreCharacterPreView>(StoreCharacterPreView::kObjectName)->InstantiateCharacterOnScene();
}

void SwitchShelfType::GetCurrentCost(const std::string& productGroupId) {
    _currentCost = _productContainer->GetCost(productGroupId);
    // The label may be absent; the cost is kept for CurrentCost all the same.
    if (const Ref<Object> price = FindByName(kPriceTextName)) {
        price->Get<TextGraphic>()->text = std::to_string(_currentCost);
    }
}

void SwitchShelfType::SetActiveButton(int index) {
    const int count = Owner().ChildCount();
    for (int i = 0; i < count; ++i) {
        const Object& tab = Owner().Child(i);
        const Color color = i == index ? activeButtonColor : inactiveButtonColor;
        // The last tab's own image is tinted just when it is chosen: with four tabs, tabs 0 to 2
        // take either colour, but tab 3 never takes the inactive one.
        if (i == index || i < count - 1) tab.Get<Image>()->color = color;
        // A tab that has children needs two: the first marks the chosen tab and the second is
        // tinted.
        if (tab.ChildCount() == 0) continue;
        tab.Child(0).SetActive(i == index);
        tab.Child(1).Get<Image>()->color = color;
    }
}

void SwitchShelfType::DisableOtherProducts(int index) {
    if (index == kExclusiveShelf) return;
    for (const ProductRef& product : _productContainer->Products()) {
        if (product->GroupId() != kExclusiveSkinGroup) continue;
        _productContainer->SetDisactiveProduct(product->TypeId(), product->Id());
    }
}

void SwitchShelfType::DisableUnlockButton(int index) {
    const bool exclusive = index == kExclusiveShelf;
    // Hidden by scale rather than deactivated, so the buttons' objects stay active and can still
    // be updated.
    _unlockRandomButton->SetLocalScale(exclusive ? 0 : 1);
    _getDiamondsButton->SetLocalScale(exclusive ? 0 : 1);
    exclusiveTextHint->SetActive(exclusive);
}

void SwitchShelfType::ShowStyleOf(int index) {
    Owner().Get<ChangeBackgroundStyle>()->ChangeBackgroundSprite(index == kExclusiveShelf ? 1 : 0);
}

}  // namespace bv
