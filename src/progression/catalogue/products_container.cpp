/*
 * Keeps the catalogue's lists and applies purchases, equipment and prices to the stored
 * preferences. Questions about what is owned or worn go to `ShopWrapper`, not to the flag lists.
 * `RebuildLists` derives the lists for products and groups from `_products`, and has to run after
 * that list changes, because the other methods pair entries by position. Enabling the component
 * stores the starting wardrobe the first time, then fires the event of each worn product.
 */
#include "progression/catalogue/products_container.h"

#include <set>

#include "engine/ui/label.h"
#include "progression/catalogue/shop_wrapper.h"

namespace bv {
namespace {

int IndexOf(const std::vector<std::string>& list, const std::string& entry) {
    const auto found = std::ranges::find(list, entry);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

// Clamps the step to the table. With costs {100, 200, 300}, step 5 gives 300 and step -1 gives
// 100; an empty table makes `at` throw.
int ProductCostController::GetCurrentCost(int step) const {
    return costs.at(std::max(std::min(step, static_cast<int>(costs.size()) - 1), 0));
}

void ProductsContainer::OnEnable() {
    // The starting wardrobe must be stored before the loop below asks what is worn. The first-time
    // mark goes last, so if storing throws, the next enable tries again.
    if (ShopWrapper::FirstTimeShopOpened()) {
        SetValuesFromEditor();
        ShopWrapper::SetFirstTimeShopOpened();
    }
    for (const ProductRef& product : _products) {
        if (IsProductActive(*product)) product->SelectedEvent();
    }
}

bool ProductsContainer::IsProductAvailable(const std::string& groupId, int id) const {
    return ShopWrapper::GetPurchaseStatus(groupId, id);
}

bool ProductsContainer::IsProductAvailable(const Product& product) const {
    return IsProductAvailable(product.GroupId(), product.Id());
}

bool ProductsContainer::IsProductActive(const std::string& typeId, int id) const {
    return ShopWrapper::GetActiveStatus(typeId, id);
}

bool ProductsContainer::IsProductActive(const Product& product) const {
    return IsProductActive(product.TypeId(), product.Id());
}

// Finds the product by id alone, so ids have to be unique: each match raises the group's count
// once more. An unknown group or id changes nothing.
void ProductsContainer::SetBoughtProduct(const std::string& groupId, int id, int value) {
    if (GroupIndex(groupId) < 0) return;
    for (std::size_t i = 0; i < _products.size(); ++i) {
        if (_products[i]->Id() != id) continue;
        ShopWrapper::SetGroupCostStep(groupId, SaturatingAdd(ShopWrapper::GetGroupCostCurrentStep(groupId), 1));
        ShopWrapper::SetPurchaseStatus(groupId, id, value);
        _pruductIsBought.at(i) = value == 1;
    }
}

void ProductsContainer::SetActiveProduct(const std::string& typeId, int id) {
    if (IndexOf(_typeId, typeId) < 0) return;
    for (std::size_t i = 0; i < _products.size(); ++i) {
        const bool chosen = _products[i]->Id() == id;
        // The key starts with the slot, so other slots keep their stored choice. Choosing hat 3
        // writes 0 to "hat7Active" for a head with id 7, and "head7Active" stays as it was.
        ShopWrapper::SetActiveStatus(typeId, _products[i]->Id(), chosen);
        _pruductIsActive.at(i) = chosen;
    }
}

// The named product keeps the state it had; it is not put on.
void ProductsContainer::SetDisactiveProduct(const std::string& typeId, int id) {
    for (std::size_t i = 0; i < _products.size(); ++i) {
        if (_products[i]->Id() == id) continue;
        ShopWrapper::SetActiveStatus(typeId, _products[i]->Id(), 0);
        _pruductIsActive.at(i) = false;
    }
}

void ProductsContainer::Equip(Product& product) {
    SetActiveProduct(product.TypeId(), product.Id());
    // Fired after the choice is stored, so a listener that asks `IsProductActive` gets the new
    // answer.
    product.SelectedEvent();
}

int ProductsContainer::GetCost(const std::string& groupId) const {
    const int group = GroupIndex(groupId);
    if (group < 0) return 0;
    if (const Ref<Object>& controller = _groupCostController.at(group)) {
        return controller->Get<ICurrentProductCos>()->GetCurrentCost(ShopWrapper::GetGroupCostCurrentStep(groupId));
    }
    // With start 100, step 50 and maximum 500, three unlocks give 100 + 150 = 250, and ten give
    // 600, cut to 500. The saturating sums keep a large count from wrapping below the maximum.
    const int rise = SaturatingMultiply(_groupCostStep.at(group), ShopWrapper::GetCostStep(groupId));
    return std::min(SaturatingAdd(_groupStartCost.at(group), rise), _groupMaxCost.at(group));
}

std::string ProductsContainer::GetGroupTitle(const std::string& groupId) const {
    const int group = GroupIndex(groupId);
    return group >= 0 && _groupTitles.at(group) ? _groupTitles[group]->text : "Unknown group";
}

int ProductsContainer::GroupIndex(const std::string& groupId) const {
    return IndexOf(_groupId, groupId);
}

void ProductsContainer::RebuildLists() {
    ClearValues();
    for (const ProductRef& product : _products) {
        // Groups keep the order in which they first appear: products of groups A, B, A give {A,
        // B}. That place is the index into every group list.
        if (GroupIndex(product->GroupId()) < 0) _groupId.push_back(product->GroupId());
        if (IndexOf(_typeId, product->TypeId()) < 0) _typeId.push_back(product->TypeId());
        _productsGroup.push_back(product->GroupId());
        _productsId.push_back(product->Id());
    }
    // The lists were emptied above, so resizing fills them with false, zero and empty references.
    for (auto* flags : {&_pruductIsBought, &_pruductIsActive}) flags->resize(_products.size());
    for (auto* costs : {&_groupStartCost, &_groupCostStep, &_groupMaxCost}) costs->resize(_groupId.size());
    _groupCostController.resize(_groupId.size());
    _groupTitles.resize(_groupId.size());
}

void ProductsContainer::UpdateGroups() {
    RebuildLists();
    UpdateProductsValues();
}

void ProductsContainer::ClearValues() {
    const auto clear = [](auto&... lists) { (lists.clear(), ...); };
    clear(_typeId, _productsGroup, _productsId, _pruductIsBought, _pruductIsActive);
    clear(_groupId, _groupStartCost, _groupCostStep, _groupMaxCost, _groupCostController, _groupTitles);
}

// The flags must be as long as `_products`, or `at` throws. Unlock counts are left alone, so
// prices do not fall back.
void ProductsContainer::UpdateProductsValues() {
    for (std::size_t i = 0; i < _products.size(); ++i) {
        const Product& product = *_products[i];
        ShopWrapper::SetPurchaseStatus(product.GroupId(), product.Id(), 0);
        ShopWrapper::SetActiveStatus(product.TypeId(), product.Id(), 0);
        _pruductIsBought.at(i) = _pruductIsActive.at(i) = false;
    }
}

void ProductsContainer::SetValuesFromEditor() {
    for (std::size_t i = 0; i < _pruductIsBought.size(); ++i) {
        const Product& product = *_products.at(i);
        ShopWrapper::SetPurchaseStatus(product.GroupId(), product.Id(), _pruductIsBought[i]);
        if (_pruductIsActive.at(i)) ShopWrapper::SetActiveStatus(product.TypeId(), product.Id(), 1);
    }
    // The zero has to be written out: `GetGroupCostCurrentStep` answers 1 when nothing is stored,
    // and a cost table would then start at its second entry.
    for (const std::string& group : _groupId) ShopWrapper::SetGroupCostStep(group, 0);
}

// Compares across all groups. Ids 1, 2, 2 leave two in the set against three products, so the
// answer is true.
bool ProductsContainer::AreProductsWithSameId() const {
    std::set<int> ids;
    for (const ProductRef& product : _products) ids.insert(product->Id());
    return ids.size() != _products.size();
}

}  // namespace bv
