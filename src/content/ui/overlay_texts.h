#pragma once

#include <string>

#include "engine/core/color.h"

// What the ad cards and the sheets say, in the device's language.
namespace bv::overlay {

struct Tip {
    std::string icon;
    Color color;
    std::string text;
};

/// The tips go round, so any number from 0 up gives one.
Tip TipNumber(int number);
std::string TipHeading();
/// What is stored, and in which folder.
std::string PrivacyText();
std::string AddressText();

}  // namespace bv::overlay
