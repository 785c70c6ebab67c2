#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/locator.h"

namespace bv {

/// A reading of the wall clock, in the local time zone.
struct DateTime {
    using Span = std::chrono::milliseconds;

    std::chrono::local_time<Span> value;

    /// Throws unless the text has the form "2026-03-01T09:00:00" and names a real moment.
    static DateTime Parse(const std::string& text);

    /// Of the month, from 1.
    int Day() const;
    int Minute() const;
    /// Since midnight.
    Span TimeOfDay() const;
    /// "MM/dd/yyyy"
    std::string DateText() const;
    /// "2026-03-01T09:00:00"
    std::string IsoText() const;

    DateTime operator+(Span span) const { return {value + span}; }
    bool operator==(const DateTime&) const = default;
};

/// The device's date and time. Reach it with `Use<Calendar>()`.
class Calendar {
public:
    /// With a start, time passes with the ticks instead of the system clock, in a zone without offset.
    explicit Calendar(const std::optional<std::string>& virtualStart);

    bool IsVirtual() const { return _virtualStart.has_value(); }
    DateTime Now() const;
    /// As if the user had set the clock.
    void Advance(double hours);

    /// The form in saved files: units of 100 ns since 0001-01-01 UTC, with the top bit set for a local time.
    std::int64_t ToBinary(DateTime time) const;
    DateTime FromBinary(std::int64_t binary) const;

private:
    /// Of the local zone at that moment, which is counted from 1970 in UTC.
    DateTime::Span ZoneOffset(DateTime::Span moment) const;

    std::optional<DateTime> _virtualStart;
    DateTime::Span _advance{};
};

}  // namespace bv
