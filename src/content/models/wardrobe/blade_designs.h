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

/// In the order of the skin sets, which players' saves rely on: add at the end.
std::span<const BladeDesign> BladeDesigns();

}  // namespace bv
