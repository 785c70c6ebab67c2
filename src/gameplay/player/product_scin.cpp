/*
 * Shows the object of the chosen skin, hides the others, and hands the blade builder the same
 * choice counted from 0.
 */
#include "gameplay/player/product_scin.h"

#include "engine/scene/find.h"

namespace bv {

void ProductScin::ResetScin(int num) {
    for (int i = 0; i < std::ssize(_scins); ++i) _scins[i]->SetActive(num == i + 1);
    _bladeBuilder->UpdateScin(num - 1);
}

void ProductScinSeter::SetScin(int num) {
    if (const auto skins = FindByType<ProductScin>()) skins->ResetScin(num);
}

}  // namespace bv
