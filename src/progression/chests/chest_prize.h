#pragma once

#include "progression/catalogue/products_container.h"

namespace bv {

/// With this many keys the way on leads through the chest room, and no more are picked up.
inline constexpr int kChestRoomKeys = 3;

/// Which item a chest holds. Only what the player does not own is ever chosen.
struct ChestPrizeChoice {
    std::vector<ProductRef> _scaticFirstProducts;  // given first, in order
    bool _useGroup = false;
    std::vector<std::string> _prizeGroupId;  // a later group is drawn from once the earlier ones are owned

    /// Empty if nothing is left to win.
    ProductRef ChoosePrize(const ProductsContainer& catalogue) const;
};

/// Shows the item's model under the point, that many canvas units across.
Object& ShowPrize(const Product& prize, Object& point, float size, int layer);
/// Makes the item owned and worn. The hero puts it on when the next level starts.
void GrantPrize(const Product& prize, ProductsContainer& catalogue);
/// What analytics call it: "store-12".
std::string PrizeName(const Product& prize);

}  // namespace bv
