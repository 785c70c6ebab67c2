/*
 * Keeps the player's balance, level, flags, keys and chest-box progress in the preferences. The
 * named methods go through SetInt and GetInt, and the default each getter passes decides what a
 * new player starts with. Amounts are changed by reading the stored value, adding the delta and
 * writing the sum back.
 */
#include "screens/state/base_game_wrapper.h"

#include "engine/audio/audio.h"
#include "platform/storage/preferences.h"

namespace bv {
namespace {

// These names are the keys of the saved data. Renaming one would leave its old value unread, and
// the player would be back at the default.
constexpr std::string_view kCurrency = "Currency";
constexpr std::string_view kLevel = "Level";
constexpr std::string_view kRateUsClicked = "RateUsClicked";
constexpr std::string_view kFirstLaunch = "FirstLaunch";
constexpr std::string_view kConsent = "GDPRSigned";
constexpr std::string_view kSound = "SettingsSound";
constexpr std::string_view kHaptic = "SettingsHaptic";
constexpr std::string_view kKeys = "ChestRoomKeys";
constexpr std::string_view kChestBox = "ChestBoxProgress";

// FinalScreenBase::SetChestRoom compares with its own 3, so the two must change together.
constexpr int kMostKeys = 3;
constexpr int kFullChestBox = 100;  // percent

}  // namespace

int BaseGameWrapper::GetCurrencyAmount() const {
    return GetInt(kCurrency, 0);
}

int BaseGameWrapper::GetCurrentLevel() const {
    // A stored level below 1 reads as 1, so SetNextLevel goes on to 2 from there.
    return std::max(GetInt(kLevel, 1), 1);
}

void BaseGameWrapper::SetCurrencyAmount(int delta) {
    // With 50 stored, a delta of 20 gives 70. A sum beyond the int range stops at its limit.
    SetInt(kCurrency, SaturatingAdd(GetCurrencyAmount(), delta));
}

void BaseGameWrapper::SetNextLevel() {
    SetInt(kLevel, SaturatingAdd(GetCurrentLevel(), 1));
}

void BaseGameWrapper::SetLevel(int levelNumber) {
    if (levelNumber > 0) SetInt(kLevel, levelNumber);
}

void BaseGameWrapper::SetRateUsClicked() {
    SetBool(kRateUsClicked, true);
}

bool BaseGameWrapper::IsRateUsClicked() const {
    return GetInt(kRateUsClicked, 0) != 0;
}

void BaseGameWrapper::SetFirstLaunch() {
    // The flag means that the first launch is still ahead, so it is cleared here, and a missing
    // entry reads as true.
    SetBool(kFirstLaunch, false);
}

bool BaseGameWrapper::IsFirstLaunch() const {
    return GetInt(kFirstLaunch, 1) != 0;
}

void BaseGameWrapper::SignGDPR(bool sign) {
    SetBool(kConsent, sign);
}

bool BaseGameWrapper::IsGDPRSigned() const {
    return GetInt(kConsent, 0) != 0;
}

void BaseGameWrapper::SetSoundSettings(bool soundEnable) {
    // The volume changes at once, while the stored value lets AudioListenerController restore it
    // when a scene starts.
    Use<Audio>().SetVolume(soundEnable ? 1 : 0);
    SetBool(kSound, soundEnable);
}

bool BaseGameWrapper::GetSoundSettings() const {
    // Sound and haptics are on until the player turns them off, whereas consent counts as missing
    // until it is given.
    return GetInt(kSound, 1) != 0;
}

void BaseGameWrapper::SetHapticSettings(bool hapticEnable) {
    SetBool(kHaptic, hapticEnable);
}

bool BaseGameWrapper::GetHapticSettings() const {
    return GetInt(kHaptic, 1) != 0;
}

void BaseGameWrapper::SetInt(std::string_view name, int value) {
    Prefs().SetInt(name, value);
}

int BaseGameWrapper::GetInt(std::string_view name, int baseValue) const {
    return Prefs().GetInt(name, baseValue);
}

void BaseGameWrapper::SetBool(std::string_view name, bool value) {
    SetInt(name, value ? 1 : 0);
}

bool BaseGameWrapper::GetBool(std::string_view name, bool baseValue) const {
    return GetInt(name, baseValue ? 1 : 0) == 1;
}

int BaseGameWrapper::GetChestRoomKeysAmount() const {
    return GetInt(kKeys, 0);
}

void BaseGameWrapper::SetChestRoomKeysAmount(int delta) {
    // Two keys and a delta of 2 give 3, and the fourth is dropped. A delta of -3 empties a full
    // set.
    SetInt(kKeys, std::min(SaturatingAdd(GetChestRoomKeysAmount(), delta), kMostKeys));
}

int BaseGameWrapper::GetChestBoxProgress() const {
    return GetInt(kChestBox, 0);
}

void BaseGameWrapper::SetChestBoxProgress(int delta) {
    const int sum = SaturatingAdd(GetChestBoxProgress(), delta);
    // What goes beyond a full box is not carried over: 80 and 30 make 110, which stores 0 and not
    // 10.
    SetInt(kChestBox, sum < kFullChestBox ? sum : 0);
}

// Reads the preferences directly, so it needs no wrapper object. Its default of 1 has to match the
// one in GetSoundSettings.
void AudioListenerController::OnStart() {
    // A switch, not a gain: a damaged save must not make the game a thousand times louder.
    Use<Audio>().SetVolume(Prefs().GetInt(kSound, 1) != 0 ? 1 : 0);
}

}  // namespace bv
