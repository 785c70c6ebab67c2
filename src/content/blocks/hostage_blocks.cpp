#include "content/blocks/library.h"
#include "content/obstacles/obstacles.h"

namespace bv {
namespace {

using namespace shapes;

/// Easy: a cage beside open ground, with its padlock on the road.
void Hostage(Block& block) {
    block.Ground(96);
    AddCage(block, 20);
    block.Cubes(Tree(), {.x = 81});
    block.CrystalArc({.pivot = 4, .radius = 38, .count = 4, .from = 30});
    block.KeyPoint({42, 14});
}

/// Easy: two cages, and a ditch between them.
void HostagePair(Block& block) {
    block.Ground(56).Step(-4).Ground(16).Step(4).Ground(74);
    AddCage(block, 18);
    AddCage(block, 82);
    block.Cubes(Heart(), {.x = 36});
    block.CrystalRow({58, 10, 0}, {70, 10, 0}, 2).CrystalRow({96, 14, 0}, {108, 8, 0}, 2);
    block.KeyPoint({116, 12});
}

/// Medium: the cage is on an island.
void HostageIsland(Block& block) {
    block.Ground(16).Gap(20).Ground(44).Gap(20).Ground(36);
    AddCage(block, 44);
    block.Cubes(Lozenge(4), {.x = 25, .lift = 6});
    block.Cubes(Disc(5), {.x = 116});
    block.CrystalArc({.pivot = 8, .radius = 50, .count = 4, .from = 35});
    block.KeyPoint({72, 18});
}

/// Hard: a press stands before the padlock, and spikes lie past the cage.
void HostageGuarded(Block& block) {
    block.Ground(86).Spikes(15).Ground(36);
    AddPress(block, 24);
    AddCage(block, 40);
    block.Cubes(Ring(5, 2), {.x = 94, .lift = 7});
    block.Crystal({24, 7, 0}).Crystal({62, 10, 0}).Crystal({94, 17, 0});
    block.KeyPoint({112, 14});
}

}  // namespace

std::vector<BlockRecipe> HostageBlocks() {
    return {{"Hostage", Hostage},
            {"HostagePair", HostagePair},
            {"HostageIsland", HostageIsland},
            {"HostageGuarded", HostageGuarded}};
}

}  // namespace bv
