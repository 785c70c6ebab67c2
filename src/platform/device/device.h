#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/locator.h"
#include "engine/core/math.h"

namespace bv {

enum class HapticType { Selection, LightImpact };

/// What a phone would know about itself. Reach it with `Use<Device>()`.
class Device {
public:
    /// Always on the main thread. A strength of 0 stops the rumble.
    Event<float /*strength*/, float /*seconds*/> rumbled;

    /// An empty language is the locale's. Throws if the name is not a language's.
    Device(const std::string& language, bool online);

    /// Such as "English", "German" or "ChineseTraditional"; "Unknown" if the locale's has no name here.
    const std::string& Language() const { return _language; }
    bool InternetReachable() const { return _online; }
    void SetInternetReachable(bool online) { _online = online; }
    static std::string ApplicationIdentifier() { return "game.bladevault"; }

    /// In units of gravity.
    Vec3 Acceleration() const;
    /// Jolts the accelerometer for the next few ticks.
    void Shake();

    // Haptics may be asked for from any thread. They play when the next tick begins.
    void Haptic(HapticType type);
    /// A controller's motors have no sharpness, so only the intensity is felt.
    void StartContinuousHaptic(float intensity, float sharpness, float seconds);
    void StopContinuousHaptic();

private:
    void Rumble(float strength, float seconds);

    std::string _language;
    bool _online;
    std::int64_t _lastShakenTick = -1;
};

/// The language name of a locale such as "de_AT.UTF-8".
std::string LanguageOfLocale(std::string_view locale);

}  // namespace bv
