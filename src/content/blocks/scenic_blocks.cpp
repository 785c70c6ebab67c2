/*
 * Turns pairs of pictures into blocks through three layouts. The pictures, and for Crossing the
 * width of the gap, are template arguments, so each combination becomes a function that needs
 * nothing but the Block. ScenicBlocks pairs those functions with names.
 */
#include "content/blocks/library.h"
#include "content/blocks/pictures.h"

// Easy blocks that give each world things of its own to cut.
namespace bv {
namespace {

using namespace pictures;

/// Two pictures on open ground.
template <const Figure& kFirst, const Figure& kSecond>
void Promenade(Block& block) {
    block.Ground(84);
    block.Cubes(kFirst, {.x = 20});
    block.Cubes(kSecond, {.x = 62});
    block.CrystalArc({.pivot = 2, .radius = 40, .count = 5, .from = 15, .to = 65});
    block.KeyPoint({41, 10});
}

/// One picture hangs over a gap, and another stands beyond it.
template <const Figure& kHanging, const Figure& kStanding, int kGap>
void Crossing(Block& block) {
    // With a gap of 16, the chasm runs from 18 to 34, the first picture hangs at 26, its middle,
    // and the second is at 70, on ground that ends at 92.
    block.Ground(18).Gap(kGap).Ground(58);
    block.Cubes(kHanging, {.x = 18 + kGap / 2.f, .lift = 16});
    block.Cubes(kStanding, {.x = 54 + kGap});
    block.CrystalArc({.pivot = 6, .radius = 28 + kGap, .count = 5, .from = 30, .to = 80});
    block.KeyPoint({30 + kGap, 14});
}

/// A picture on a terrace, and another below it on the far side.
template <const Figure& kAbove, const Figure& kBelow>
void Terrace(Block& block) {
    // The second step undoes the first, so the block ends at the height it began. The raised part
    // runs from 22 to 68, and 92 is the middle of the lower ground after it.
    block.Ground(22).Step(6).Ground(46).Step(-6).Ground(48);
    block.Cubes(kAbove, {.x = 42});
    block.Cubes(kBelow, {.x = 92});
    block.CrystalArc({.pivot = 4, .radius = 50, .count = 3, .from = 25, .to = 45})
        .CrystalRow({68, 14, 0}, {76, 10, 0}, 2);
    block.KeyPoint({66, 22});
}

}  // namespace

std::vector<BlockRecipe> ScenicBlocks() {
    // Levels find blocks by name and ReadLevel throws on an unknown one, so renaming an entry
    // means changing the rows that use it.
    return {
        {"Garden", Promenade<kFlower, kStrawberry>}, {"Brook", Crossing<kButterfly, kCottage, 16>},
        {"Hive", Crossing<kBee, kFlower, 22>},       {"Knoll", Terrace<kRainbow, kStrawberry>},
        {"Oasis", Promenade<kCamel, kCactus>},       {"Gulch", Crossing<kSun, kSnake, 24>},
        {"Mesa", Terrace<kCactus, kMelon>},          {"Picnic", Crossing<kMelon, kCamel, 28>},
        {"Rink", Promenade<kSnowman, kPenguin>},     {"Fjord", Crossing<kWhale, kPresent, 28>},
        {"Drift", Terrace<kPenguin, kIceCream>},     {"Parlour", Crossing<kIceCream, kSnowman, 30>},
        {"Avenue", Promenade<kBus, kCat>},           {"Launch", Crossing<kRocket, kRobot, 30>},
        {"Rooftop", Terrace<kCat, kBurger>},         {"Diner", Crossing<kBurger, kBus, 32>},
        {"Keep", Promenade<kDinosaur, kCastle>},     {"Crater", Crossing<kFlame, kDinosaur, 32>},
        {"Throne", Terrace<kCrown, kFlame>},         {"Hoard", Promenade<kGem, kCrown>},
        {"Lode", Crossing<kGem, kGem, 20>},
    };
}

}  // namespace bv
