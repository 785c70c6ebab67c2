#pragma once

#include <span>

#include "engine/render/mesh.h"

namespace bv {

/// The handle that a blade has in the shops.
struct Hilt {
    enum class Guard { Bar, Disc, Wings, Crescent, Block };

    Guard guard;
    Color metal, grip, jewel;
};

struct BladeDesign {
    const char* name;
    /// See `BladeSkin` for the sizes.
    void (*model)(MeshBuilder& tip, MeshBuilder& segment);
    Hilt hilt;
};

// The skin sets are these two lists, one after the other. Players' saves rely on their order.
std::span<const BladeDesign> StoreBlades();
std::span<const BladeDesign> VipBlades();

}  // namespace bv
