#pragma once

#include "progression/catalogue/products_container.h"
#include "screens/framework/screens_manager.h"

namespace bv {

// The two ways to fill the main panel of "ShopScreen".
void FillCharacterShop(Object& panel, MorvenexScreensManager& manager, const std::vector<ProductRef>& products);
void FillShelfShop(Object& panel, MorvenexScreensManager& manager, ProductsContainer& catalogue);

/// "ShopScreenStorage", hidden. It is shown by activating it.
Object& AddStorageScreen(Object& parent);

}  // namespace bv
