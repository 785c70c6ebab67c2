#pragma once

#include "engine/scene/scenes.h"

namespace bv {

void BuildLoadingScene(Scene& scene);

}  // namespace bv
