#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace bv {

enum class Blend { Opaque, Alpha, Additive };

/// How a surface looks. Its colour is multiplied with those of the mesh and the texture.
struct Material {
    Color color;
    Color emission = kBlack;
    Color rim = {0.16f, 0.18f, 0.2f};  // added where the surface turns away
    float gloss = 0.15f;               // the highlight; above 1 the whole surface brightens
    Blend blend = Blend::Opaque;       // a blended surface has two sides, and hides nothing
    bool unlit = false, fog = true;
    bool receivesShadows = false;  // for level floors, whose top is shaded by what is above it
    std::string texture;           // an SVG file of assets/, such as "textures/road_stripes"
    Vec2 tiling{1};
};

using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef MakeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace bv
