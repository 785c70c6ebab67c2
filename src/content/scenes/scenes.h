#pragma once

#include "engine/scene/scenes.h"

namespace bv {

void BuildLevelScene(Scene& scene);

/// For the first scene: "LevelCompositionLoader", which outlives every level.
void AddLevelCompositionLoader(Scene& scene);

}  // namespace bv
