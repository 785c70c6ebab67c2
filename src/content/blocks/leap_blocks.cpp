#include "content/blocks/library.h"
#include "content/blocks/pictures.h"

// Blocks that ask for a blade of the right length. No blade spans both of an island's gaps, so its width is the
// player's margin: each unit is one tick of the hold.
namespace bv {
namespace {

using namespace shapes;

template <int kWidth>
void Island(Block& block) {
    constexpr float kGap = (78 - kWidth) / 2.f, kMiddle = 20 + kGap + kWidth / 2.f;
    block.Ground(20).Gap(kGap).Ground(kWidth).Gap(kGap).Ground(34);
    block.Cubes(Lozenge(5), {.x = 20 + kGap / 2, .lift = 16});
    block.Cubes(Ring(6, 2), {.x = 98 - kGap / 2, .lift = 14});
    block.CrystalArc({.pivot = 12, .radius = kMiddle - 12, .count = 4, .from = 40, .to = 82})
        .Crystal({98 - kGap / 2, 15, 0});
    block.KeyPoint({kMiddle, 8});
}

/// Two islands, the second higher, and a drop to the far bank.
template <int kWidth>
void Stones(Block& block) {
    constexpr float kGap = (78 - kWidth) / 2.f, kPitch = kGap + kWidth;
    block.Ground(20).Gap(kGap).Ground(kWidth).Gap(kGap).Step(6).Ground(kWidth).Gap(kGap).Step(-6).Ground(40);
    for (int i = 0; i < 3; ++i)
        block.Cubes(i == 1 ? Disc(4) : Lozenge(5), {.x = 20 + kGap / 2 + kPitch * i, .lift = 18});
    block.CrystalArc({.pivot = 12, .radius = 8 + kGap + kWidth / 2.f, .count = 3, .from = 50, .to = 82});
    block.CrystalArc({.pivot = 20 + kGap + kWidth / 2.f, .radius = kPitch, .count = 3, .from = 45});
    block.KeyPoint({20 + kPitch * 2 - kWidth / 2.f, 16});
}

/// Medium: a long blade from the very edge.
void Chasm(Block& block) {
    block.Ground(28).Gap(42).Ground(44);
    block.Cubes(pictures::kRainbow, {.x = 49, .lift = 30});
    block.CrystalArc({.pivot = 22, .radius = 60, .count = 5, .from = 35, .to = 80});
    block.KeyPoint({76, 18});
}

/// Medium: up two high steps, and a dive from the top that tumbles a short blade onto its point.
void Summit(Block& block) {
    block.Ground(28).Step(10).Ground(34).Step(10).Ground(34).Step(-20).Ground(80);
    block.Cubes(Stairs(3, 2), {.x = 20});
    block.Cubes(Tower(4, 8), {.x = 48});
    block.Cubes(pictures::kCrown, {.x = 80});
    block.Cubes(Pyramid(7), {.x = 130});
    block.CrystalArc({.pivot = 84, .radius = 40, .count = 5, .from = 40, .to = 100});
    block.KeyPoint({66, 34});
}

/// Medium: down into a valley and up its far side, over a gap each way.
void Valley(Block& block) {
    block.Ground(20).Gap(18).Step(-10).Ground(40).Gap(18).Step(10).Ground(40);
    block.Cubes(Arch(7, 2, 3), {.x = 58});
    block.Cubes(Tower(4, 9), {.x = 114});
    block.CrystalRow({58, -6, 0}, {58, 2, 0}, 2)
        .CrystalArc({.pivot = 66, .radius = 44, .count = 3, .from = 25, .to = 60});
    block.KeyPoint({34, 14});
}

/// Hard: a strip of road between two beds of spikes.
void Thorns(Block& block) {
    block.Ground(20).Spikes(27).Ground(20).Spikes(27).Ground(38);
    block.Cubes(Disc(5), {.x = 33, .lift = 20});
    block.Cubes(Disc(5), {.x = 81, .lift = 20});
    block.CrystalArc({.pivot = 12, .radius = 45, .count = 5, .from = 35, .to = 82});
    block.KeyPoint({57, 9});
}

/// Hard: floating slabs, with nothing under them.
void Slabs(Block& block) {
    block.Ground(20).Gap(124).Ground(36);
    block.Ledge(48, 68, 5);
    block.Ledge(96, 116, 9);
    block.Cubes(Lozenge(5), {.x = 34, .lift = 7});
    block.Cubes(Ring(5, 2), {.x = 82, .lift = 11});
    block.Cubes(Lozenge(5), {.x = 130, .lift = 10});
    block.Crystal({82, 21, 0}).CrystalRow({52, 9, 0}, {64, 9, 0}, 2).CrystalRow({100, 13, 0}, {112, 13, 0}, 2);
    block.KeyPoint({106, 20});
}

}  // namespace

std::vector<BlockRecipe> LeapBlocks() {
    return {{"Island28", Island<28>}, {"Island22", Island<22>}, {"Island18", Island<18>}, {"Island14", Island<14>},
            {"Island12", Island<12>}, {"Stones24", Stones<24>}, {"Stones19", Stones<19>}, {"Stones15", Stones<15>},
            {"Chasm", Chasm},         {"Summit", Summit},       {"Valley", Valley},       {"Thorns", Thorns},
            {"Slabs", Slabs}};
}

}  // namespace bv
