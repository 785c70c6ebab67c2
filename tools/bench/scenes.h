#pragma once

#include <string>
#include <vector>

#include "content/blocks/block.h"
#include "playtest/session.h"

namespace bv {

/// A stretch of the real game to be timed, as two playtest scripts.
struct BenchScene {
    const char* name;
    Preferences::Values preferences;
    std::string approach;  // played without pictures
    std::string timed;
    void (*block)(Block&) = nullptr;  // the whole level, if it is not one of the game's
    Preferences::Values remote;       // as the server would give them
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

/// No level before the finish, so that the hero stands at it at once.
inline void Bare(Block&) {}

/// The finish of that level at work, from the bot's first move on it until the level-complete screen shows. A hop
/// first puts the start screen away.
inline BenchScene FinishAtWork(const char* name, int level, Preferences::Values preferences = {}) {
    preferences.emplace("Level", level);
    return {name, std::move(preferences), "bot start\nhold 0.05\nwait 0.5", "bot finish", Bare};
}

/// A gap wider than any blade reaches.
inline void Chasm(Block& block) {
    block.Ground(20).Gap(120).Ground(40);
}

/// The start screen, once its buttons have come in.
inline const std::string kOnStartScreen = "bot start\nwait 1\n";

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
    {"ferris_wheel", {{"Level", 5}}, "bot start\nhold 1\nuntil Sight\nwait 5.3", "hold 0.05\nwait 1.7", Bare},
    {"well", {{"Level", 11}}, "bot start\nhold 0.45\nwait 2\nhold 0.75", "wait 4", Bare},
    {"sledgehammer", {{"Level", 10}}, "bot start\nhold 0.97\nuntil !Pointer", "wait 5", Bare},
    {"level_complete", {}, "bot start\nbot finish\nwait 2.5\ntap Button_NoThanks\nwait 0.1", "wait 1.2"},
    {"shop",
     {{"LastShopShelfIndex", 3}},
     kOnStartScreen + "tap Button_Shop\nwait 1.5",
     "down 0.9 0.6\nwait 0.05\nmove 0.6 0.6\nwait 0.05\nmove 0.1 0.6\nup\nwait 1\n"
     "down 0.1 0.6\nwait 0.05\nmove 0.4 0.6\nwait 0.05\nmove 0.9 0.6\nup\nwait 1"},
    FinishAtWork("plain", 1),
    FinishAtWork("multiplying", 7),
    FinishAtWork("scaling", 9),
    FinishAtWork("growing", 20),
    FinishAtWork("run_up", 6),
    FinishAtWork("catapult", 4),
    FinishAtWork("rocket", 3),
    FinishAtWork("drum", 8),
    FinishAtWork("rafts", 25),
    FinishAtWork("ball", 13),
    FinishAtWork("wheel", 22),
    FinishAtWork("boxing", 15),
    FinishAtWork("blade_store", 12),
    FinishAtWork("treasure_room", 12, {{"LastShopSegment", 1}}),
    {"start_screen", {{"GDPRSigned", 1}}, "until StartScreen", "wait 1"},
    {"fail_screen", {}, "bot start\nhold 0.5\nuntil FailScreen", "wait 1.2", Chasm},
    {"pause", {}, "bot start\nhold 0.3\nwait 0.6", "tap Button_Pause\nwait 1"},
    {"settings", {}, kOnStartScreen, "tap Button_Settings\nwait 1"},
    {"missions", {{"Level", 4}}, kOnStartScreen, "tap Button_DailyMissions\nwait 1.2"},
    {"daily_bonus", {{"GDPRSigned", 1}, {"DaysForWaiting", 1}}, "until DailyScreen", "wait 1.5"},
    {"vip_offer",
     {{"GDPRSigned", 1}, {"Level", 7}},
     "until VipLevelScreen",
     "wait 1.5",
     nullptr,
     {{"vip_screen_option_index", 1}}},
    {"shelf_shop", {}, "bot start\nshake\ntap Button_AdsScene\n" + kOnStartScreen, "tap Button_Shop\nwait 1.5"},
    {"native_shop", {{"Level", 12}}, "bot start\nbot approach\nhold 1\nuntil NativeShopScreen", "wait 1.5", Bare},
};

}  // namespace bv
