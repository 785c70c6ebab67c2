#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "progression/catalogue/product.h"

namespace bv {

class TextGraphic;

/// Prices a group in place of the formula.
class ICurrentProductCos {
public:
    virtual ~ICurrentProductCos() = default;
    /// The price of the next unlock, after that many.
    virtual int GetCurrentCost(int step) const = 0;
};

/// Prices from a table, whose last entry repeats.
class ProductCostController final : public Component, public ICurrentProductCos {
public:
    std::vector<int> costs;

    int GetCurrentCost(int step) const override;
};

/// The catalogue: which items exist and what the next one costs. What is owned and worn lives in the preferences,
/// so every screen sees a change at once. Whenever it is enabled it puts the worn items on the hero.
class ProductsContainer final : public Component {
public:
    static constexpr const char* kObjectName = "ProductContainerNew";
    static constexpr const char* kTag = "ProductsContainer";

    std::vector<ProductRef> _products;
    std::vector<std::string> _typeId;

    // One entry for each product. The flags are the wardrobe that a new player starts with.
    std::vector<std::string> _productsGroup;
    std::vector<int> _productsId;
    std::vector<bool> _pruductIsBought, _pruductIsActive;

    // One entry for each group.
    std::vector<std::string> _groupId;
    std::vector<int> _groupStartCost, _groupCostStep, _groupMaxCost;
    std::vector<Ref<Object>> _groupCostController;  // may be empty; carries an `ICurrentProductCos`
    std::vector<Ref<TextGraphic>> _groupTitles;

    const std::vector<ProductRef>& Products() const { return _products; }
    const std::vector<std::string>& GroupId() const { return _groupId; }

    /// Whether it is owned.
    bool IsProductAvailable(const std::string& groupId, int id) const;
    bool IsProductAvailable(const Product& product) const;
    /// Whether it is worn.
    bool IsProductActive(const std::string& typeId, int id) const;
    bool IsProductActive(const Product& product) const;

    /// Every call makes the group's next unlock dearer, so read the price first.
    void SetBoughtProduct(const std::string& groupId, int id, int value);
    /// Makes it the only one worn in its slot. Does not fire its `SelectedEvent`.
    void SetActiveProduct(const std::string& typeId, int id);
    /// Takes every product but this one out of the slot.
    void SetDisactiveProduct(const std::string& typeId, int id);
    /// `SetActiveProduct`, then the product's `SelectedEvent`.
    void Equip(Product& product);

    /// The price of the group's next unlock; 0 for an unknown group.
    int GetCost(const std::string& groupId) const;
    std::string GetGroupTitle(const std::string& groupId) const;

    // Authoring

    /// Derives the other lists from `_products`, with nothing owned and no prices. Leaves the preferences alone.
    void RebuildLists();
    /// `RebuildLists`, then `UpdateProductsValues`.
    void UpdateGroups();
    void ClearValues();
    /// Takes everything away from the player, in the preferences too.
    void UpdateProductsValues();
    /// Stores the starting wardrobe, and puts every price back to its first.
    void SetValuesFromEditor();
    bool AreProductsWithSameId() const;
    /// The group's place in the lists; -1 if there is none.
    int GroupIndex(const std::string& groupId) const;

private:
    void OnEnable() override;
};

}  // namespace bv
