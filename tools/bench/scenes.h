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
};

}  // namespace bv
