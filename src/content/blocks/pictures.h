#pragma once

#include "content/blocks/figures.h"

// Things worth cutting. They are seen from the left, at an angle, so each is bold and has few details.
namespace bv::pictures {

extern const Figure kFlower, kButterfly, kRainbow, kStrawberry, kBee, kCottage;  // for the meadow
extern const Figure kCactus, kSun, kCamel, kMelon, kSnake;                       // the canyon
extern const Figure kSnowman, kPenguin, kPresent, kIceCream, kWhale;             // the snow
extern const Figure kRocket, kRobot, kBus, kCat, kBurger;                        // the city
extern const Figure kDinosaur, kCastle, kFlame, kCrown, kGem;                    // the volcano

}  // namespace bv::pictures
