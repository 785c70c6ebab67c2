#pragma once

#include "content/catalogue/item_ids.h"
#include "engine/scene/scenes.h"
#include "progression/catalogue/products_container.h"

namespace bv {

/// Adds "ProductContainerNew" with every item of the game, wired to dress the hero and to change his blade.
///
/// Every product's model is centred, fits a ball of diameter 1 and is posed to be seen from -z: its offset and
/// rotation are zero and its scale is 1, so a screen sizes all items alike. The mesh is on its child "Model".
ProductsContainer& AddCatalogue(Scene& scene);

}  // namespace bv
