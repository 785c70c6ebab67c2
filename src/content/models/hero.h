#pragma once

#include "engine/scene/object.h"

namespace bv {

/// The hero fills a ball of this radius round its object, and looks along -z.
inline constexpr float kHeroRadius = 2;

}  // namespace bv
