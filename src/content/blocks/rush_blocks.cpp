#include "content/blocks/library.h"
#include "content/obstacles/obstacles.h"

namespace bv {
namespace {

using namespace shapes;

/// Easy: a big crystal over open ground, between two towers.
void BigCrystal(Block& block) {
    block.Ground(80);
    AddBigCrystal(block, {36, 14});
    block.Cubes(Tower(3, 7), {.x = 16});
    block.Cubes(Tower(3, 10), {.x = 58});
    block.CrystalArc({.pivot = 4, .radius = 48, .count = 5, .from = 25, .to = 60});
}

/// Medium: a big crystal hangs high over a gap, for a long blade only.
void BigCrystalGap(Block& block) {
    block.Ground(20).Gap(22).Ground(46);
    AddBigCrystal(block, {40, 32});
    block.Cubes(Lozenge(5), {.x = 31, .lift = 2});
    block.Cubes(Pyramid(5), {.x = 68});
    block.CrystalArc({.pivot = 10, .radius = 46, .count = 4, .from = 58, .to = 84});
}

/// Easy: a die on a column, which drops when the column is gone.
void Die(Block& block) {
    block.Ground(76);
    AddDie(block, 26, 5);
    block.Cubes(Pyramid(5), {.x = 54});
    block.CrystalArc({.pivot = 4, .radius = 42, .count = 6, .from = 35, .to = 70});
}

/// Medium: a die on each of two islands, the second higher up.
void DiceIslands(Block& block) {
    block.Ground(16).Gap(16).Ground(34).Gap(18).Ground(44);
    AddDie(block, 42, 4);
    AddDie(block, 96, 8);
    block.CrystalArc({.pivot = 6, .radius = 46, .count = 5, .from = 30})
        .CrystalArc({.pivot = 54, .radius = 52, .count = 4, .from = 25, .to = 50});
}

/// Easy: a crumbling deck over a shallow pit, where a fall does no harm.
void Crumble(Block& block) {
    block.Ground(22).Step(-9).Ground(30).Step(9).Ground(42);
    AddCrumblingPlatform(block, {24, 0}, 26, 62);
    block.Cubes(Tower(3, 9), {.x = 72});
    block.CrystalRow({28, 4, 0}, {46, 4, 0}, 4).CrystalRow({28, 10, 0}, {46, 10, 0}, 4);
}

/// Hard: two crumbling decks are the only way over a chasm.
void CrumbleChasm(Block& block) {
    block.Ground(20).Gap(84).Ground(44);
    AddCrumblingPlatform(block, {28, 0}, 28, 112);
    AddCrumblingPlatform(block, {68, 0}, 28, 112);
    block.Cubes(Ring(5, 2), {.x = 62, .lift = 6});
    block.Cubes(Tower(3, 8), {.x = 128});
    AddBigCrystal(block, {102, 16});
    block.Crystal({62, 16, 0}).CrystalArc({.pivot = 10, .radius = 32, .count = 4});
}

/// Easy: take the whole ring of crystals, and the stone beside the road turns to gold.
void Shrine(Block& block) {
    block.Ground(96);
    AddShrine(block, 24);
    block.Cubes(Tower(3, 9), {.x = 82});
}

/// Medium: the ring of crystals hangs over a gap.
void ShrineGap(Block& block) {
    block.Ground(20).Gap(22).Ground(64);
    AddShrine(block, 31);
    block.Cubes(Disc(2), {.x = 31, .lift = 7});
    block.Cubes(Pyramid(6), {.x = 91});
}

}  // namespace

std::vector<BlockRecipe> RushBlocks() {
    return {{"BigCrystal", BigCrystal},
            {"BigCrystalGap", BigCrystalGap},
            {"Die", Die},
            {"DiceIslands", DiceIslands},
            {"Crumble", Crumble},
            {"CrumbleChasm", CrumbleChasm},
            {"Shrine", Shrine},
            {"ShrineGap", ShrineGap}};
}

}  // namespace bv
