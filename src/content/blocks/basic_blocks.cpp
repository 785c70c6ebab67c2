/*
 * Describes the plainer blocks: open ground, gaps, steps, spikes, a post and a roof, with figures
 * to cut and crystals on the way. Each function tells its ground first, because Cubes and
 * CrystalArc look up the ground's height at their x. Crystal, CrystalRow and KeyPoint take plain
 * positions from the block's origin instead. BasicBlocks pairs the functions with their ids.
 */
#include "content/blocks/library.h"

namespace bv {
namespace {

using namespace shapes;

/// Nothing but things to cut.
void Towers(Block& block) {
    block.Ground(60);
    block.Cubes(Tower(3, 7), {.x = 12});
    block.Cubes(Tower(3, 10), {.x = 26});
    block.Cubes(Tower(3, 13), {.x = 40});
    block.CrystalRow({12, 18, 0}, {40, 30, 0}, 3);
    block.KeyPoint({26, 32});
}

void Orchard(Block& block) {
    block.Ground(70);
    block.Cubes(Tree(), {.x = 16});
    block.Cubes(Apple(), {.x = 46});
    // From x 4 at radius 36, the first crystal, at 15 degrees, comes to about (13.3, 34.8) and the
    // last, at 55, to (33.5, 20.6).
    block.CrystalArc({.pivot = 4, .radius = 36, .count = 4, .from = 15, .to = 55});
    block.KeyPoint({31, 12});
}

void Pyramids(Block& block) {
    block.Ground(66);
    block.Cubes(Pyramid(6), {.x = 15});
    block.Cubes(Pyramid(8), {.x = 45});
    block.Crystal({15, 16, 0}).Crystal({28, 9, 0}).Crystal({45, 20, 0});
}

/// A dip too shallow to hurt, to show what a gap will be.
void Ditch(Block& block) {
    block.Ground(16).Step(-4).Ground(18).Step(4).Ground(30);
    // The dip runs from 16 to 34 at height -4, so a lift of 7 puts the heart's bottom at 3.
    block.Cubes(Heart(), {.x = 25, .lift = 7});
    block.CrystalArc({.pivot = 6, .radius = 40, .count = 4, .from = 35});
}

/// A first gap, with a tower to cut on the way over.
void TowerOverGap(Block& block) {
    block.Ground(20).Gap(14).Ground(44);
    block.Cubes(Tower(3, 11), {.x = 40});
    block.CrystalArc({.pivot = 8, .radius = 44});
    block.KeyPoint({27, 22});
}

void RingOverGap(Block& block) {
    block.Ground(18).Gap(24).Ground(36);
    // The gap runs from 18 to 42, so the lift counts from the near bank.
    block.Cubes(Ring(6, 2), {.x = 30, .lift = 4});
    block.Crystal({30, 16, 0}).CrystalArc({.pivot = 8, .radius = 48, .count = 4, .from = 30});
    block.KeyPoint({46, 14});
}

void Islands(Block& block) {
    block.Ground(16).Gap(18).Ground(30).Gap(20).Ground(34);
    block.Cubes(Lozenge(5), {.x = 25, .lift = 5});
    block.Cubes(Lozenge(6), {.x = 74, .lift = 5});
    block.CrystalArc({.pivot = 6, .radius = 42, .count = 3, .from = 35})
        .CrystalArc({.pivot = 50, .radius = 48, .count = 3, .from = 35});
    block.KeyPoint({62, 26});
}

void StepUp(Block& block) {
    block.Ground(34).Step(10).Ground(44);
    block.Cubes(Stairs(4, 2), {.x = 24});
    block.Cubes(Mushroom(), {.x = 58});
    block.CrystalArc({.pivot = 4, .radius = 44, .count = 4, .to = 60});
    block.KeyPoint({40, 24});
}

void StepDown(Block& block) {
    block.Ground(22).Gap(12).Step(-10).Ground(50);
    // The lower ground starts at 34, at height -10, and the arch stands on it. The crystals'
    // heights are not relative to that ground: -6 is 4 above it.
    block.Cubes(Arch(7, 2, 4), {.x = 52});
    block.CrystalRow({52, -6, 0}, {52, 3, 0}, 3);
    block.KeyPoint({28, 16});
}

void DuckPond(Block& block) {
    block.Ground(18).Gap(26).Ground(36);
    block.Cubes(Duck(), {.x = 31, .lift = 2});
    block.CrystalArc({.pivot = 8, .radius = 50});
}

void SpikeBed(Block& block) {
    block.Ground(24).Spikes(15).Ground(40);
    // The bed counts as ground 4 below the road, so this lift of 7 leaves the disc 3 above the
    // road.
    block.Cubes(Disc(5), {.x = 31, .lift = 7});
    block.CrystalArc({.pivot = 10, .radius = 44, .count = 4, .from = 30});
    block.KeyPoint({48, 16});
}

/// The post snaps the blade, and what is left of it carries the hero on.
void Post(Block& block) {
    block.Ground(96);
    block.SpikedPost(26, 8);
    block.Cubes(Tower(2, 12), {.x = 44});
    block.Cubes(Tower(2, 9), {.x = 56});
    block.CrystalRow({26, 20, 0}, {26, 34, 0}, 3);
}

/// Under the roof only a short blade can be grown.
void Roof(Block& block) {
    block.Ground(90);
    // The slab is 4 thick, so its underside is at 30; the crystals below are given 4 above its
    // top.
    block.Ledge(24, 60, 34);
    block.Cubes(Tower(6, 4), {.x = 42});
    block.Cubes(Pyramid(5), {.x = 70});
    block.CrystalRow({30, 38, 0}, {54, 38, 0}, 4);
}

}  // namespace

std::vector<BlockRecipe> BasicBlocks() {
    // The id, not the function's name, goes into the resource name: TowerOverGap is known as
    // "TowerGap".
    return {{"Towers", Towers},     {"Orchard", Orchard},       {"Pyramids", Pyramids},
            {"Ditch", Ditch},       {"TowerGap", TowerOverGap}, {"RingGap", RingOverGap},
            {"Islands", Islands},   {"StepUp", StepUp},         {"StepDown", StepDown},
            {"DuckPond", DuckPond}, {"SpikeBed", SpikeBed},     {"Post", Post},
            {"Roof", Roof}};
}

}  // namespace bv
