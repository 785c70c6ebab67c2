#pragma once

#include <string_view>
#include <vector>

#include "progression/missions/mission_records.h"

namespace bv::DailyMissionsParser {

/// Below a header, each row is a day: its name, three missions and the grand prize, with tabs between. Each of the
/// last four is `event.target.label.crystals.product.group`. Throws for anything else, an empty last row included.
std::vector<MissionsForDay> Parse(std::string_view table);

}  // namespace bv::DailyMissionsParser
