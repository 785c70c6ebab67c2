#pragma once

#include <vector>

#include "gameplay/player/blade_builder.h"

namespace bv {

/// Gives the hero's blade a skin.
class ProductScin final : public Component {
public:
    std::vector<Ref<Object>> _scins;  // for each skin, what is shown with it
    Ref<BladeBuilder> _bladeBuilder;

    /// Skins are counted from 1. 0 hides every model, and leaves the blade with the first.
    void ResetScin(int num);
};

/// What the catalogue's blades call when they are equipped.
class ProductScinSeter final : public Component {
public:
    /// Does nothing where there is no blade.
    void SetScin(int num);
};

}  // namespace bv
