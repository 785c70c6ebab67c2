/*
 * Checks the state wrapper over the stored preferences: its defaults, its limits on sums, its
 * reading of odd values and the link between the sound setting and the audio volume. Tests put raw
 * values into the preferences, through the constructor or SetInt, and then read through the
 * wrapper, so stored values that its setters would not produce are covered too.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "support/test_game.h"

namespace bv {
namespace {

TEST(PlayerState, AFreshInstallationHasItsDefaults) {
    const TestGame game;
    const BaseGameWrapper& state = game.State();
    EXPECT_EQ(state.GetCurrentLevel(), 1);
    EXPECT_EQ(state.GetCurrencyAmount(), 0);
    EXPECT_TRUE(state.IsFirstLaunch() && state.GetSoundSettings() && state.GetHapticSettings());
    EXPECT_FALSE(state.IsGDPRSigned() || state.IsRateUsClicked());
}

TEST(PlayerState, SumsAreCappedWrappedOrSaturated) {
    using State = BaseGameWrapper;
    struct Case {
        const char* key;
        void (State::*change)(int);
        int stored, argument, expected;
    };
    const TestGame game;
    // Currency adds and stops at the limits of int, but may go below zero: 20 - 50 = -30. Keys add
    // up to at most 3 and have no floor at zero. Progress restarts at 0 on reaching 100, so 90 + 9
    // stays 99 and 90 + 10 gives 0; 95 + INT32_MAX needs a sum that can't overflow. Level is
    // replaced, not added to, and 0 leaves it as it was.
    for (auto [key, change, stored, argument, expected] : {
             Case{"Currency", &State::SetCurrencyAmount, 20, -50, -30},
             {"Currency", &State::SetCurrencyAmount, INT32_MAX - 5, 20000, INT32_MAX},
             {"Currency", &State::SetCurrencyAmount, INT32_MIN, -1, INT32_MIN},
             {"ChestRoomKeys", &State::SetChestRoomKeysAmount, 2, 2, 3},
             {"ChestRoomKeys", &State::SetChestRoomKeysAmount, 1, -3, -2},
             {"ChestRoomKeys", &State::SetChestRoomKeysAmount, INT32_MAX, 1, 3},
             {"ChestBoxProgress", &State::SetChestBoxProgress, 90, 9, 99},
             {"ChestBoxProgress", &State::SetChestBoxProgress, 90, 10, 0},
             {"ChestBoxProgress", &State::SetChestBoxProgress, 95, INT32_MAX, 0},
             {"Level", &State::SetLevel, 4, 0, 4},
             {"Level", &State::SetLevel, 4, 7, 7},
         }) {
        Prefs().SetInt(key, stored);
        (game.State().*change)(argument);
        EXPECT_EQ(Prefs().GetInt(key), expected) << key << ' ' << stored << ", " << argument;
    }
    Prefs().SetInt("Level", INT32_MAX);
    game.State().SetNextLevel();
    EXPECT_EQ(game.State().GetCurrentLevel(), INT32_MAX);
}

TEST(PlayerState, AStoredTwoIsATrueFlagButAFalseBool) {
    const TestGame game({{"GDPRSigned", 2}});
    EXPECT_TRUE(game.State().IsGDPRSigned());
    // The key exists, so the default of true is not used, and a stored 2 does not count as true
    // here. The flag above accepts it.
    EXPECT_FALSE(game.State().GetBool("GDPRSigned", true));
    EXPECT_TRUE(game.State().GetBool("absent", true));
}

TEST(PlayerState, TheSoundSwitchSetsTheVolumeAtTheStartAndAtOnce) {
    const TestGame game({{"SettingsSound", 0}});
    EXPECT_EQ(Use<Audio>().Volume(), 0);
    game.State().SetSoundSettings(true);
    EXPECT_EQ(Use<Audio>().Volume(), 1);
    EXPECT_TRUE(game.State().GetSoundSettings());
}

TEST(PlayerState, ADamagedSoundSwitchGivesTheUsualVolume) {
    // Neither value is 0 or 1, and both must give volume 1 rather than be scaled or taken as off.
    for (const int stored : {-5, 1000}) {
        const TestGame game({{"SettingsSound", stored}});
        EXPECT_EQ(Use<Audio>().Volume(), 1) << stored;
    }
}

}  // namespace
}  // namespace bv
