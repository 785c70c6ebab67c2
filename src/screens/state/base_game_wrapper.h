#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace bv {

/// The small lasting state of the player. The setters of amounts add to them, and a sum never wraps.
class IBaseGameWrapper {
public:
    virtual ~IBaseGameWrapper() = default;

    virtual int GetCurrencyAmount() const = 0;
    virtual int GetCurrentLevel() const = 0;
    virtual void SetCurrencyAmount(int delta) = 0;
    virtual void SetNextLevel() = 0;
    virtual void SetRateUsClicked() = 0;
    virtual bool IsRateUsClicked() const = 0;
    /// Records that the first launch has happened.
    virtual void SetFirstLaunch() = 0;
    virtual bool IsFirstLaunch() const = 0;
    virtual void SignGDPR(bool sign) = 0;
    virtual bool IsGDPRSigned() const = 0;
    /// Also sets the global volume.
    virtual void SetSoundSettings(bool soundEnable) = 0;
    virtual bool GetSoundSettings() const = 0;
    virtual void SetHapticSettings(bool hapticEnable) = 0;
    virtual bool GetHapticSettings() const = 0;
    virtual void SetInt(std::string_view name, int value) = 0;
    virtual int GetInt(std::string_view name, int baseValue) const = 0;
    virtual void SetBool(std::string_view name, bool value) = 0;
    /// True for a stored 1 only, unlike the named flags.
    virtual bool GetBool(std::string_view name, bool baseValue) const = 0;
    virtual int GetChestRoomKeysAmount() const = 0;
    /// At most three are held.
    virtual void SetChestRoomKeysAmount(int delta) = 0;
    virtual int GetChestBoxProgress() const = 0;
    /// At 100 or more the box starts again from 0.
    virtual void SetChestBoxProgress(int delta) = 0;
};

/// Holds nothing itself: every instance reads and writes the same preferences.
class BaseGameWrapper final : public Component, public IBaseGameWrapper {
public:
    int GetCurrencyAmount() const override;
    int GetCurrentLevel() const override;
    void SetCurrencyAmount(int delta) override;
    void SetNextLevel() override;
    void SetRateUsClicked() override;
    bool IsRateUsClicked() const override;
    void SetFirstLaunch() override;
    bool IsFirstLaunch() const override;
    void SignGDPR(bool sign) override;
    bool IsGDPRSigned() const override;
    void SetSoundSettings(bool soundEnable) override;
    bool GetSoundSettings() const override;
    void SetHapticSettings(bool hapticEnable) override;
    bool GetHapticSettings() const override;
    void SetInt(std::string_view name, int value) override;
    int GetInt(std::string_view name, int baseValue) const override;
    void SetBool(std::string_view name, bool value) override;
    bool GetBool(std::string_view name, bool baseValue) const override;
    int GetChestRoomKeysAmount() const override;
    void SetChestRoomKeysAmount(int delta) override;
    int GetChestBoxProgress() const override;
    void SetChestBoxProgress(int delta) override;

    /// Ignores a number below 1.
    void SetLevel(int levelNumber);
};

/// Applies the stored sound switch when its scene starts.
class AudioListenerController final : public Component {
    void OnStart() override;
};

}  // namespace bv
