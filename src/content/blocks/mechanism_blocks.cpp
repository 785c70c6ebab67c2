#include "content/blocks/library.h"
#include "content/obstacles/obstacles.h"

namespace bv {
namespace {

using namespace shapes;

/// Easy: a rotor lifts the hero over a dip, and through a cloud of cubes.
void Rotor(Block& block) {
    block.Ground(50).Step(-4).Ground(44).Step(4).Ground(44);
    AddRotor(block, 38, 108, 16);
    block.Cubes(Tower(3, 7), {.x = 14});
    block.Cubes(Tower(9, 3), {.x = 73, .lift = 21});
    block.KeyPoint({92, 17});
}

/// Medium: the rotor's pad is the only way over a chasm.
void RotorChasm(Block& block) {
    block.Ground(52).Gap(84).Ground(48);
    AddRotor(block, 40, 150, 22);
    block.Cubes(Pyramid(5), {.x = 16});
    block.Cubes(Tower(12, 3), {.x = 95, .lift = 23.5f});
    block.Cubes(Tower(3, 8), {.x = 168});
    block.KeyPoint({114, 23});
}

/// Easy: a portal on open ground, and a drop through crystals.
void Portal(Block& block) {
    block.Ground(124);
    AddPortals(block, 40, 84);
    block.Cubes(Tower(3, 9), {.x = 16});
    block.Cubes(Apple(), {.x = 104});
    block.KeyPoint({84, 10});
}

/// Medium: the portal is the only way over a chasm, and up to the far bank.
void PortalChasm(Block& block) {
    block.Ground(52).Gap(70).Step(8).Ground(44).Step(-8).Ground(26);
    AddPortals(block, 40, 134);
    block.Cubes(Mushroom(), {.x = 15});
    block.Cubes(Tower(4, 8), {.x = 154});
    block.KeyPoint({134, 18});
}

/// Easy: a button brings up a deck that fills the gap.
void Elevator(Block& block) {
    block.Ground(58).Gap(30).Ground(40);
    AddElevator(block, 18, {73, 0});
    block.Cubes(Tower(3, 8), {.x = 38});
    block.Cubes(Tree(), {.x = 106});
    block.CrystalRow({63, 5, 0}, {83, 5, 0}, 3);
    block.KeyPoint({73, 16});
}

/// Medium: the elevator brings up a stepping stone to a higher bank, with its cubes on board.
void ElevatorStep(Block& block) {
    block.Ground(58).Gap(54).Step(10).Ground(36).Step(-10).Ground(26);
    Object& car = AddElevator(block, 18, {85, 5});
    AddCubes(car.AddChild("Cargo"), Pyramid(5));
    block.Cubes(Tower(3, 9), {.x = 38});
    block.Cubes(Tower(3, 6), {.x = 132});
    block.CrystalArc({.pivot = 48, .radius = 38, .count = 4, .to = 65});
    block.KeyPoint({104, 24});
}

/// Easy: hit the gear, and the bridge comes down under the blade.
void Drawbridge(Block& block) {
    block.Ground(36).Gap(22).Ground(44);
    AddDrawbridge(block, 36, 58);
    block.Cubes(Tower(2, 6), {.x = 16});
    block.Cubes(Arch(6, 2, 3), {.x = 78});
    block.CrystalRow({44, 5, 0}, {62, 5, 0}, 3);
    block.KeyPoint({78, 6});
}

/// Hard: two bridges, with a press on the island between them.
void Drawbridges(Block& block) {
    block.Ground(24).Gap(24).Ground(44).Gap(24).Ground(40);
    AddDrawbridge(block, 24, 48);
    AddPress(block, 70);
    AddDrawbridge(block, 92, 116);
    block.Cubes(Tower(2, 8), {.x = 55});
    block.Cubes(Pyramid(6), {.x = 134});
    block.Crystal({38, 6, 0}).Crystal({70, 6, 0}).Crystal({106, 6, 0});
    block.KeyPoint({120, 14});
}

/// Easy: cut the keg, and an anvil drops on two imps.
void Anvil(Block& block) {
    block.Ground(94);
    AddAnvil(block, 18);
    block.Cubes(Pyramid(6), {.x = 78});
    block.CrystalArc({.pivot = 4, .radius = 38, .count = 4, .from = 30});
    block.KeyPoint({40, 14});
}

/// Medium: the anvil's keg stands on an island between two gaps.
void AnvilGap(Block& block) {
    block.Ground(16).Gap(20).Ground(48).Gap(18).Ground(36);
    AddAnvil(block, 44);
    block.Cubes(Lozenge(4), {.x = 25, .lift = 6});
    block.Cubes(Ring(5, 2), {.x = 94, .lift = 5});
    block.Crystal({94, 15, 0}).CrystalArc({.pivot = 8, .radius = 48, .count = 3, .from = 40});
    block.KeyPoint({66, 16});
}

/// Easy: a cauldron tips its cannonballs over three imps.
void Cauldron(Block& block) {
    block.Ground(96);
    AddCauldron(block, 18);
    block.Cubes(Tower(4, 9), {.x = 80});
    block.CrystalArc({.pivot = 4, .radius = 40, .count = 4, .from = 30});
    block.KeyPoint({52, 16});
}

/// Medium: the cauldron's keg stands just past a bed of spikes.
void CauldronSpikes(Block& block) {
    block.Ground(20).Spikes(15).Ground(86);
    AddCauldron(block, 42);
    block.Cubes(Disc(4), {.x = 27, .lift = 8});
    block.Cubes(Mushroom(), {.x = 104});
    block.CrystalArc({.pivot = 8, .radius = 48, .count = 4, .from = 35});
    block.KeyPoint({72, 14});
}

/// Easy: three rockets go up for a keg that is cut.
void Fireworks(Block& block) {
    block.Ground(96);
    AddFireworks(block, 18);
    block.Cubes(Heart(), {.x = 80});
    block.CrystalArc({.pivot = 4, .radius = 38, .count = 4, .from = 30});
    block.KeyPoint({42, 16});
}

/// Medium: fireworks on an island, before a hill.
void FireworksHill(Block& block) {
    block.Ground(18).Gap(14).Ground(52).Gap(16).Step(8).Ground(32).Step(-8).Ground(20);
    AddFireworks(block, 42);
    block.Cubes(Lozenge(4), {.x = 24, .lift = 6});
    block.Cubes(Tower(3, 9), {.x = 120});
    block.CrystalArc({.pivot = 70, .radius = 40, .count = 4, .from = 35});
    block.KeyPoint({62, 14});
}

/// Easy: a gas bottle flies off, and bursts among the imps.
void GasBottle(Block& block) {
    block.Ground(106);
    AddGasBottle(block, 18);
    block.Cubes(Apple(), {.x = 90});
    block.CrystalArc({.pivot = 4, .radius = 40, .count = 4, .from = 30});
    block.KeyPoint({46, 16});
}

/// Hard: over a gap to the gas bottle, and on past a ram.
void GasBottleRam(Block& block) {
    block.Ground(16).Gap(22).Ground(130);
    AddGasBottle(block, 46);
    AddRam(block, 128);
    block.Cubes(Ring(5, 2), {.x = 27, .lift = 5});
    block.Cubes(Tower(3, 9), {.x = 150});
    block.Crystal({27, 15, 0}).CrystalRow({120, 18, 0}, {136, 18, 0}, 3);
    block.KeyPoint({76, 16});
}

/// Easy: a cannon bowls over a row of imps.
void Cannon(Block& block) {
    block.Ground(112);
    AddCannon(block, 18);
    block.Cubes(Pyramid(7), {.x = 96});
    block.CrystalArc({.pivot = 4, .radius = 40, .count = 4, .from = 30});
    block.KeyPoint({54, 16});
}

/// Medium: the cannon stands on a bastion between spikes and a gap.
void CannonGap(Block& block) {
    block.Ground(18).Spikes(12).Ground(66).Gap(22).Ground(36);
    AddCannon(block, 38);
    block.Cubes(Lozenge(4), {.x = 24, .lift = 7});
    block.Cubes(Duck(), {.x = 108, .lift = 3});
    block.CrystalArc({.pivot = 84, .radius = 48, .count = 4, .from = 30});
    block.KeyPoint({70, 14});
}

}  // namespace

std::vector<BlockRecipe> MechanismBlocks() {
    return {{"Rotor", Rotor},           {"RotorChasm", RotorChasm},
            {"Portal", Portal},         {"PortalChasm", PortalChasm},
            {"Elevator", Elevator},     {"ElevatorStep", ElevatorStep},
            {"Drawbridge", Drawbridge}, {"Drawbridges", Drawbridges},
            {"Anvil", Anvil},           {"AnvilGap", AnvilGap},
            {"Cauldron", Cauldron},     {"CauldronSpikes", CauldronSpikes},
            {"Fireworks", Fireworks},   {"FireworksHill", FireworksHill},
            {"GasBottle", GasBottle},   {"GasBottleRam", GasBottleRam},
            {"Cannon", Cannon},         {"CannonGap", CannonGap}};
}

}  // namespace bv
