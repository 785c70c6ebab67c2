#include "content/blocks/library.h"
#include "content/obstacles/obstacles.h"

namespace bv {
namespace {

using namespace shapes;

/// Easy: one slow press on open ground, to be vaulted over.
void Press(Block& block) {
    block.Ground(84);
    AddPress(block, 30, 0, 0.8f);
    block.Cubes(Pyramid(6), {.x = 58});
    block.CrystalArc({.pivot = 6, .radius = 46, .count = 4, .from = 40});
    block.KeyPoint({46, 12});
}

/// Medium: two presses out of step, with room to land between them.
void PressRow(Block& block) {
    block.Ground(120);
    AddPress(block, 26);
    AddPress(block, 76, 1.7f);
    block.Cubes(Tower(3, 9), {.x = 51});
    block.Cubes(Mushroom(), {.x = 100});
    block.CrystalRow({26, 6, 0}, {76, 6, 0}, 2).Crystal({51, 23, 0});
    block.KeyPoint({62, 14});
}

/// Hard: a quick press guards the far edge of a gap.
void PressGap(Block& block) {
    block.Ground(20).Gap(16).Ground(62);
    AddPress(block, 43, 0, 1.25f);
    block.Cubes(Lozenge(4), {.x = 27, .lift = 6});
    block.Cubes(Tower(3, 8), {.x = 76});
    block.CrystalArc({.pivot = 10, .radius = 54, .count = 4, .from = 45});
    block.KeyPoint({60, 14});
}

/// Easy: a ram punches across open ground.
void Ram(Block& block) {
    block.Ground(82);
    AddRam(block, 30);
    block.Cubes(Heart(), {.x = 58});
    block.CrystalArc({.pivot = 6, .radius = 44, .count = 4, .from = 25});
    block.KeyPoint({30, 22});
}

/// Medium: a ram on a post punches where a blade would carry the hero over the gap.
void RamHigh(Block& block) {
    block.Ground(22).Gap(16).Ground(56);
    AddRam(block, 46, 16);
    block.Cubes(Disc(4), {.x = 29, .lift = 4});
    block.Cubes(Tower(4, 7), {.x = 70});
    block.CrystalArc({.pivot = 10, .radius = 52, .count = 4, .from = 35});
    block.KeyPoint({58, 12});
}

/// Hard: a ram, spikes and a press, one after the other.
void Gauntlet(Block& block) {
    block.Ground(60).Spikes(12).Ground(62);
    AddRam(block, 24);
    AddPress(block, 102, 1);
    block.Cubes(Tower(2, 10), {.x = 44});
    block.Cubes(Ring(5, 2), {.x = 68, .lift = 6});
    block.Crystal({24, 18, 0}).Crystal({68, 16, 0}).Crystal({102, 8, 0});
    block.KeyPoint({84, 14});
}

/// Medium: a ferry over a gap that the longest blade could just span.
void Ferry(Block& block) {
    block.Ground(26).Gap(54).Ground(44);
    AddFerry(block, 26, 80);
    block.Cubes(Duck(), {.x = 56, .lift = 7});
    block.Cubes(Tower(3, 8), {.x = 100});
    block.CrystalRow({40, 3, 0}, {68, 3, 0}, 4);
    block.KeyPoint({86, 14});
}

/// Hard: only the ferry gets over this gap.
void FerryLong(Block& block) {
    block.Ground(26).Gap(90).Ground(44);
    AddFerry(block, 26, 116, 1);
    block.Cubes(Tower(5, 2), {.x = 71, .lift = 0.5f});
    block.Cubes(Pyramid(6), {.x = 134});
    block.CrystalRow({56, 3, 0}, {86, 3, 0}, 2).CrystalArc({.pivot = 103, .radius = 34, .count = 4});
    block.KeyPoint({96, 6});
}

}  // namespace

std::vector<BlockRecipe> HazardBlocks() {
    return {{"Press", Press},     {"PressRow", PressRow}, {"PressGap", PressGap}, {"Ram", Ram},
            {"RamHigh", RamHigh}, {"Gauntlet", Gauntlet}, {"Ferry", Ferry},       {"FerryLong", FerryLong}};
}

}  // namespace bv
