#pragma once

#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/core/locator.h"

namespace bv {

inline int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Each clip differs from the others, starts and ends without a click, and is heard through the recording output
/// neither faintly nor clipped.
inline void ExpectDistinctAndClean(const std::vector<AudioClip>& clips) {
    Audio& audio = Use<Audio>();
    ASSERT_TRUE(audio.Open(Audio::Output::Recording));
    std::set<std::vector<std::int16_t>> distinct;
    for (const AudioClip& clip : clips) {
        SCOPED_TRACE(clip->name);
        const std::vector<std::int16_t> pcm = clip->Synthesise();
        EXPECT_TRUE(distinct.insert(pcm).second);
        EXPECT_LT(Peak({pcm[0], pcm[1], pcm[pcm.size() - 2], pcm.back()}), 300);
        audio.Start(clip, 1, 1, false);
        const int peak = Peak(audio.Record(clip->Duration() + 0.05f));
        EXPECT_GT(peak, 3000);
        EXPECT_LT(peak, 31000);
    }
}

}  // namespace bv
