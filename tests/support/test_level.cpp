/*
 * Stages a level for a test and lets the bot reach its start screen, counting sounds from before
 * the staging on, and expects an empty error list on destruction.
 */
#include "support/test_level.h"

#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "playtest/bot.h"
#include "playtest/staging.h"

namespace bv {
namespace {

SessionOptions OptionsOf(const LevelSetUp& setUp) {
    SessionOptions options{.seed = setUp.seed, .preferences = setUp.preferences, .remote = setUp.remote};
    options.game.platform.noAds = true;
    // Keeps a value that the test has set itself.
    options.preferences.try_emplace("GDPRSigned", 1);
    return options;
}

}  // namespace

TestLevel::TestLevel(const LevelSetUp& setUp) : Session(OptionsOf(setUp)) {
    Use<Audio>().played.Add([this](const Sound& sound, float, float) { ++_heard[sound.name]; });
    StageLevel(setUp.block, setUp.finish);
    Bot(*this).Start();
}

TestLevel::~TestLevel() {
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

}  // namespace bv
