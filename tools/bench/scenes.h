#pragma once

#include <vector>

#include "playtest/session.h"

namespace bv {

/// A stretch of the real game to be timed, as two playtest scripts.
struct BenchScene {
    const char* name;
    Preferences::Values preferences;
    const char* approach;  // played without pictures
    const char* timed;
};

inline const std::vector<BenchScene> kBenchScenes{
    {"loading", {}, "wait 0.1", "wait 0.8"},
    {"chest_box",
     {{"ChestBoxProgress", 99}},
     "bot finish\nwait 4\ntap GetXButtonInitialization/Button_NoThanks\nuntil ChestBoxScreen\nwait 1\n"
     "tap Button_GetPrize\nad reward",
     "wait 2"},
    {"chest_room",
     {{"ChestRoomKeys", 3}},
     "bot finish\nwait 4\ntap GetXButtonInitialization/Button_NoThanks\nuntil ChestRoomScreen\nwait 1.2",
     "tap Chest_1\ntap Chest_5\nwait 2"},
    {"ferris_wheel", {{"Level", 5}}, "bot approach\nuntil Sight\nwait 5.3", "hold 0.05\nwait 1.7"},
    {"level_complete", {}, "bot start\nbot finish\nwait 2.5\ntap Button_NoThanks\nwait 0.1", "wait 1.2"},
    {"shop",
     {{"LastShopShelfIndex", 3}},
     "bot start\nwait 1\ntap Button_Shop\nwait 1.5",
     "down 0.9 0.6\nwait 0.05\nmove 0.6 0.6\nwait 0.05\nmove 0.1 0.6\nup\nwait 1\n"
     "down 0.1 0.6\nwait 0.05\nmove 0.4 0.6\nwait 0.05\nmove 0.9 0.6\nup\nwait 1"},
};

}  // namespace bv
