/*
 * Reads and writes numbers with the separators usual for the device's language. Reading first
 * turns the text into plain form, without group separators and with a point for decimals, and then
 * parses it as the number type asked for. Writing only swaps the decimal separator and adds no
 * grouping.
 */
#include "services/devtools/number_format.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "platform/device/device.h"

namespace bv {
namespace {

constexpr std::array kGroupedByPoints{"Danish",     "Dutch",    "German",  "Greek",   "Indonesian", "Italian",
                                      "Portuguese", "Romanian", "Spanish", "Turkish", "Vietnamese"};
constexpr std::array kGroupedBySpaces{"Czech",  "Finnish", "French",  "Hungarian", "Norwegian",
                                      "Polish", "Russian", "Swedish", "Ukrainian"};

/// A group separator counts only before three digits, so that a foreign "2.5" is refused and not read as 25.
template <class Number>
std::optional<Number> Read(std::string_view typed, const NumberFormat& format) {
    // Outer spaces go first, because a space left inside may be a group separator and is checked
    // as one.
    std::string_view rest = Trim(typed);
    if (rest.starts_with('+')) rest.remove_prefix(1);
    std::string plain;
    for (; !rest.empty(); rest.remove_prefix(1)) {
        // With a comma for groups, "1,234" passes because exactly three digits follow, while "2,5"
        // is refused. So are "0,500" and a separator after the decimal point.
        if (rest[0] != format.groupSeparator) {
            plain += rest[0] == format.decimalSeparator ? '.' : rest[0];
        } else if (std::min(rest.find_first_not_of("0123456789", 1), rest.size()) != 4 || plain.empty() ||
                   plain == "0" || plain.find('.') != plain.npos) {
            return std::nullopt;
        }
    }
    const std::optional<Number> number = ParseNumber<Number>(plain);
    // The comparison also refuses NaN, which is not less than or equal to anything.
    return number && std::abs(static_cast<float>(*number)) <= NumberFormat::kLargest ? number : std::nullopt;
}

}  // namespace

NumberFormat NumberFormat::OfDevice() {
    const auto spoken = [](const char* language) { return Use<Device>().Language() == language; };
    if (std::ranges::any_of(kGroupedByPoints, spoken)) return {',', '.'};
    if (std::ranges::any_of(kGroupedBySpaces, spoken)) return {',', ' '};
    return {};
}

std::optional<float> NumberFormat::ReadFloat(std::string_view text) const {
    return Read<float>(text, *this);
}

std::optional<int> NumberFormat::ReadInteger(std::string_view text) const {
    return Read<int>(text, *this);
}

std::string NumberFormat::Write(float number) const {
    // Gives six significant digits at most and drops trailing zeros: 0.25 becomes "0.25", or
    // "0,25" with a decimal comma.
    std::string text = fmt::format("{:g}", number);
    std::ranges::replace(text, '.', decimalSeparator);
    return text;
}

}  // namespace bv
