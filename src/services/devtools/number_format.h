#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bv {

/// How numbers are typed and shown where a language is spoken.
struct NumberFormat {
    /// No setting has a use for more, and sums and products of what is below it stay finite.
    static constexpr float kLargest = 1e6f;

    char decimalSeparator = '.', groupSeparator = ',';

    static NumberFormat OfDevice();

    /// None if the text is not a number, or is a huge one.
    std::optional<float> ReadFloat(std::string_view text) const;
    /// Nor if it has a fraction.
    std::optional<int> ReadInteger(std::string_view text) const;
    std::string Write(float number) const;
};

}  // namespace bv
