#pragma once

#include "engine/render/material.h"

namespace bv {

class Object;
class Scene;

/// The materials that a level's pieces share, and that its world then colours.
struct LevelMaterials {
    MaterialRef road;     // the top of the ground; it receives shadows
    MaterialRef cliff;    // what carries the road
    MaterialRef crystal;  // the crystals to collect
};

/// Those of the present level. Give them to white meshes.
const LevelMaterials& LevelLook();

/// Adds the sky, and to the game manager what dresses the level once its map stands. It renews `LevelLook`, so call
/// it before anything takes those materials, and after `AddLevelSounds`.
void AddWorlds(Scene& scene, Object& gameManager);

}  // namespace bv
