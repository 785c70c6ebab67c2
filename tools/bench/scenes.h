#pragma once

#include <vector>

#include "content/blocks/block.h"
#include "playtest/session.h"

namespace bv {

/// A stretch of the real game to be timed, as two playtest scripts.
struct BenchScene {
    const char* name;
    Preferences::Values preferences;
    const char* approach;  // played without pictures
    const char* timed;
    void (*block)(Block&) = nullptr;  // the whole level, if it is not one of the game's
};

/// Walls of a hundred cubes, each that far after the one before.
inline void Walls(Block& block, int count, float first, float spacing) {
    block.Ground(spacing * count);
    for (int i = 0; i < count; ++i) block.Cubes(shapes::Tower(5, 20), {.x = first + spacing * i});
}

/// Two walls within one blade, and more out of sight.
template <int kCubes>
void WallsToCut(Block& block) {
    Walls(block, 2, 18, 14);
    for (int cubes = 200; cubes < kCubes; cubes += 100)
        block.Ground(40).Cubes(shapes::Tower(10, 10), {.x = block.End().x + 300});
    block.Ground(340);
}

/// 1,500 cubes, of which 600 are in view.
inline void Crowd(Block& block) {
    Walls(block, 6, 16, 13);
    for (int i = 0; i < 9; ++i) block.Ground(60).Cubes(shapes::Tower(10, 10), {.x = 400.f + 30 * i});
}

inline const std::vector<BenchScene> kBenchScenes{
    {"loading", {}, "wait 0.1", "wait 0.8"},
    {"crowd", {}, "bot start", "wait 2", Crowd},
    {"cut", {}, "bot start\nhold 1\nwait 0.2", "wait 1.5", WallsToCut<400>},
    {"cut_in_large_level", {}, "bot start\nhold 1\nwait 0.2", "wait 1.5", WallsToCut<1600>},
    {"heaviest_level", {{"Level", 34}}, "bot start", "bot approach"},
    {"chest_box",
     {{"ChestBoxProgress", 99}},
     "bot finish\nwait 4\ntap GetXButtonInitialization/Button_NoThanks\nuntil ChestBoxScreen\nwait 1\n"
     "tap Button_GetPrize\nad reward",
     "wait 2"},
    {"chest_room",
     {{"ChestRoomKeys", 3}},
     "bot finish\nwait 4\ntap GetXButtonInitialization/Button_NoThanks\nuntil ChestRoomScreen\nwait 1.2",
     "tap Chest_1\ntap Chest_5\nwait 2"},
    {"ferris_wheel",
     {{"Level", 5}},
     "bot start\nhold 1\nuntil Sight\nwait 5.3",
     "hold 0.05\nwait 1.7",
     [](Block&) {}},
    {"well", {{"Level", 11}}, "bot start\nhold 0.45\nwait 2\nhold 0.75", "wait 4", [](Block&) {}},
    {"sledgehammer", {{"Level", 10}}, "bot start\nhold 0.97\nuntil !Pointer", "wait 5", [](Block&) {}},
    {"level_complete", {}, "bot start\nbot finish\nwait 2.5\ntap Button_NoThanks\nwait 0.1", "wait 1.2"},
    {"shop",
     {{"LastShopShelfIndex", 3}},
     "bot start\nwait 1\ntap Button_Shop\nwait 1.5",
     "down 0.9 0.6\nwait 0.05\nmove 0.6 0.6\nwait 0.05\nmove 0.1 0.6\nup\nwait 1\n"
     "down 0.1 0.6\nwait 0.05\nmove 0.4 0.6\nwait 0.05\nmove 0.9 0.6\nup\nwait 1"},
};

}  // namespace bv
