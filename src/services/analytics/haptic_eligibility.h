#pragma once

#include <memory>

namespace bv {

/// The kinds of haptic feedback that the device is taken to be able to play.
class HapticEligibility {
public:
    virtual ~HapticEligibility() = default;
    virtual bool SimpleIOS() const = 0;
    virtual bool Continuous() const = 0;
};

class AndroidHapticEligibility final : public HapticEligibility {
public:
    bool SimpleIOS() const override { return false; }
    bool Continuous() const override { return false; }
};

namespace HapticEligibilityFactory {

inline std::unique_ptr<HapticEligibility> Find() {
    return std::make_unique<AndroidHapticEligibility>();
}

}  // namespace HapticEligibilityFactory
}  // namespace bv
