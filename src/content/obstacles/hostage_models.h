#pragma once

#include "engine/scene/prefab.h"

// One kind of hostage for each world.
namespace bv::hostages {

Prefab Bunny();
Prefab Fox();
Prefab Penguin();
Prefab Robot();
Prefab Dragon();

}  // namespace bv::hostages
