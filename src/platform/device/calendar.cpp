/*
 * Tells the local time, either from the system clock or from a fixed start plus the engine's
 * ticks, and converts it to and from the number kept in saved files. A DateTime counts local
 * milliseconds as if they were UTC, so its fields are read without any zone. The zone enters only
 * through ZoneOffset, which Now, ToBinary and FromBinary share.
 */
#include "platform/device/calendar.h"

#include <ctime>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace bv {
namespace {

using namespace std::chrono;

constexpr DateTime::Span kYearOneTo1970 = days(719162);
constexpr std::int64_t kUnitsPerMillisecond = 10'000;
constexpr std::int64_t kLocalFlag = INT64_MIN;
// Keeps the low 62 bits, which hold the count, and clears the two flag bits above them.
constexpr std::int64_t kUnitsMask = (std::int64_t{1} << 62) - 1;

std::tm Fields(DateTime time) {
    // Rounds down, not towards zero, so that times before 1970 also fall in the right second.
    const std::time_t whole = floor<seconds>(time.value).time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&whole, &fields);
    return fields;
}

}  // namespace

DateTime DateTime::Parse(const std::string& text) {
    std::tm fields{};
    const bool read = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields) != nullptr;
    const DateTime time{local_seconds(seconds(timegm(&fields)))};
    // timegm carries impossible dates over, so 2026-02-31 becomes March 3. Writing the result out
    // again and comparing catches that, and also trailing text.
    if (!read || time.IsoText() != text) Throw("Bad date \"{}\"; write it like 2026-03-01T09:00:00", text);
    return time;
}

int DateTime::Day() const {
    return Fields(*this).tm_mday;
}

int DateTime::Minute() const {
    return Fields(*this).tm_min;
}

DateTime::Span DateTime::TimeOfDay() const {
    return value - floor<days>(value);
}

std::string DateTime::DateText() const {
    const std::tm f = Fields(*this);
    return fmt::format("{:02}/{:02}/{:04}", f.tm_mon + 1, f.tm_mday, f.tm_year + 1900);
}

std::string DateTime::IsoText() const {
    const std::tm f = Fields(*this);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", f.tm_year + 1900, f.tm_mon + 1, f.tm_mday, f.tm_hour,
                       f.tm_min, f.tm_sec);
}

Calendar::Calendar(const std::optional<std::string>& virtualStart) {
    if (virtualStart) _virtualStart = DateTime::Parse(*virtualStart);
}

DateTime Calendar::Now() const {
    // Multiplying before the division keeps the fraction: at 60 ticks a second, tick 90 gives 1500
    // ms.
    if (_virtualStart) return *_virtualStart + _advance + milliseconds(Time().tick * 1000 / kTicksPerSecond);
    // The advance is added before the zone is looked up, so moving across a change to summer time
    // changes the offset too.
    const auto moment = floor<milliseconds>(system_clock::now().time_since_epoch()) + _advance;
    return DateTime{} + moment + ZoneOffset(moment);
}

void Calendar::Advance(double hours) {
    _advance += round<milliseconds>(duration<double, std::ratio<3600>>(hours));
}

std::int64_t Calendar::ToBinary(DateTime time) const {
    const DateTime::Span local = time.value.time_since_epoch();
    // The offset belongs to the moment that is being sought, so a first guess at that is refined once.
    const DateTime::Span moment = local - ZoneOffset(local - ZoneOffset(local));
    return (moment + kYearOneTo1970).count() * kUnitsPerMillisecond | kLocalFlag;
}

DateTime Calendar::FromBinary(std::int64_t binary) const {
    // The flags are masked off before the division, as the top bit would make the number negative.
    // What is finer than a millisecond is dropped.
    const DateTime::Span moment = milliseconds((binary & kUnitsMask) / kUnitsPerMillisecond) - kYearOneTo1970;
    return DateTime{} + moment + (binary & kLocalFlag ? ZoneOffset(moment) : 0ms);
}

DateTime::Span Calendar::ZoneOffset(DateTime::Span moment) const {
    const std::time_t whole = floor<seconds>(moment).count();
    std::tm fields{};
    // Without a known zone the offset is 0, and so it is in virtual time, whatever zone the
    // machine has.
    return !IsVirtual() && localtime_r(&whole, &fields) ? seconds(fields.tm_gmtoff) : 0s;
}

}  // namespace bv
