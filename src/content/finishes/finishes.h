#pragma once

namespace bv {

class MapBuilder;

/// Gives the map builder its finish blocks.
void AddFinishes(MapBuilder& builder);

}  // namespace bv
