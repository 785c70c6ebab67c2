#pragma once

#include "engine/scene/object.h"

namespace bv {

/// The hero fills a ball of this radius round its object, and looks along -z.
inline constexpr float kHeroRadius = 2;

/// Gives the object the child "PlayerSkin" (also its tag): the hero in what he has on, with his feet at y = -2.
/// A hat may rise to y = 3.5. The catalogue changes the clothes of the oldest such object, which is the level's.
void AddHeroLook(Object& model);

}  // namespace bv
