#pragma once

#include "screens/effects/diamond_flight.h"

namespace bv {

struct CrystalPayout {
    int amount = 0;
    Vec3 from;  // in the canvas's space
    int sprites = 0;
    float countSeconds = 0;
};

/// Credits the crystals at once. Then they burst and fly to the counter, which counts up as they land, and does so
/// even if their screen has closed by then.
void PayCrystals(DiamondFlightManager& flight, const CrystalPayout& payout);

}  // namespace bv
