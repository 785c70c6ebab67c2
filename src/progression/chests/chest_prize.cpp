/*
 * Chooses an item the player does not own, shows its model and grants it, for the chest box and
 * the chest room alike. Choosing grants nothing: the item stays unowned until GrantPrize is
 * called.
 */
#include "progression/chests/chest_prize.h"

#include "engine/core/random.h"

namespace bv {

ProductRef ChestPrizeChoice::ChoosePrize(const ProductsContainer& catalogue) const {
    const auto owned = [&](const ProductRef& product) { return catalogue.IsProductAvailable(*product); };
    // The fixed list goes before any random draw, even when groups are in use. If its first item
    // is owned and its second is not, the second is given.
    const auto first = std::ranges::find_if_not(_scaticFirstProducts, owned);
    if (first != _scaticFirstProducts.end()) return *first;

    std::vector<ProductRef> unowned = catalogue.Products();
    std::erase_if(unowned, owned);
    if (!_useGroup) return unowned.empty() ? nullptr : Random().Pick(unowned);

    for (const std::string& group : _prizeGroupId) {
        std::vector<ProductRef> candidates = unowned;
        std::erase_if(candidates, [&](const ProductRef& product) { return product->GroupId() != group; });
        if (!candidates.empty()) return Random().Pick(candidates);
    }
    // With groups in use, unowned items outside the listed groups are not a fallback.
    return nullptr;
}

Object& ShowPrize(const Product& prize, Object& point, float size, int layer) {
    Object& model = Instantiate(prize.Object3D(), {.parent = point});
    // The offset grows with the size too, so the model sits the same way at 150 as at 250.
    model.SetLocalPosition(prize.Object3DPosition() * size).SetLocalScale(prize.Object3DScale() * size);
    model.Walk(Among::All, [layer](Object& part) { part.SetLayer(layer); });
    return model;
}

void GrantPrize(const Product& prize, ProductsContainer& catalogue) {
    catalogue.SetBoughtProduct(prize.GroupId(), prize.Id(), 1);
    catalogue.SetActiveProduct(prize.TypeId(), prize.Id());
}

std::string PrizeName(const Product& prize) {
    return prize.GroupId() + "-" + std::to_string(prize.Id());
}

}  // namespace bv
