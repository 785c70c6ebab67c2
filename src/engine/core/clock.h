#pragma once

#include <cstdint>

#include "engine/core/locator.h"

namespace bv {

inline constexpr int kTicksPerSecond = 60;
inline constexpr float kTickSeconds = 1.f / kTicksPerSecond;

/// Game time. A tick is one frame and, at a time scale of 1, one physics step.
struct Clock {
    std::int64_t tick = 0;
    double seconds = 0;                  // scaled time since the start
    float scale = 1;                     // physics steps in a tick
    float delta = kTickSeconds;          // scaled length of the present frame, or of the present physics step
    float unscaledDelta = kTickSeconds;  // real time between the last two pictures
    int targetFrameRate = 60;            // pictures a second that the platform aims for
};

inline Clock& Time() {
    return Use<Clock>();
}

}  // namespace bv
