#pragma once

#include <functional>
#include <vector>

#include "content/worlds/sculpture.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/prefab.h"

namespace bv {

/// The height of the sea, ice or lava that the level's cliffs and all scenery stand on.
inline constexpr float kFloorHeight = -70;

/// The pieces that a world is strewn with, a few variants of each, from those beside the road to those on the
/// horizon. The nearer a piece, the fewer of it are in view, and the more triangles it may have.
struct SceneryKit {
    using Variants = std::vector<MeshRef>;

    Variants marks;    // flat on the floor, some 90 across: waves, cracks
    Variants small;    // up to 60 across and 45 high
    Variants medium;   // up to 120 across
    Variants large;    // up to 220 across
    Variants skyline;  // up to 400 across
};

/// A few different pieces from one recipe.
SceneryKit::Variants Sculpt(Color shade, const std::function<void(Sculpture&)>& recipe);

/// The floor is not a mesh, as that would double the pixels to draw: it is the lower part of the sky's gradient.
struct Atmosphere {
    Color zenith;
    Color depths;  // the floor right below; farther off it takes the colour of the world's back image
    Color clouds;
    Color sun;
    bool stars = false;
};

/// A layer of the sky, with its heights in screens above the horizon.
SkyLayer& AddSkyWash(Object& parent, std::string name, Color color, float clearAt, float fullAt, int order = 0);

/// The kit is asked for when the game comes to its world, so a world that is not visited costs nothing.
Prefab Backdrop(std::string name, std::function<SceneryKit()> kit, const Atmosphere& air,
                MaterialRef cloudMaterial);

SceneryKit MeadowKit();
SceneryKit CanyonKit();
SceneryKit SnowKit();
SceneryKit NightCityKit();
SceneryKit VolcanoKit();
SceneryKit CrystalKit(Color crystal, Color accent, Color floor);

}  // namespace bv
