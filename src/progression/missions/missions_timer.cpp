/*
 * Works out from the calendar's time of day when the daily missions change, and tells dates apart
 * by their text.
 */
#include "progression/missions/missions_timer.h"

namespace bv {

using namespace std::chrono_literals;

DateTime::Span TimerDailyMissionsMono::TimeLeft() {
    const DateTime::Span left = 23h + 59min + 59s - Use<Calendar>().Now().TimeOfDay();
    if (left < 0s && !_isChangeMissions) {
        // Set before the event goes out, so a listener that reads TimeLeft does not raise it
        // again.
        _isChangeMissions = true;
        OnNewDay();
    }
    return left;
}

bool TimerDailyMissionsMono::CheckNewDay(std::int64_t binaryDateTime) const {
    const Calendar& calendar = Use<Calendar>();
    return calendar.FromBinary(binaryDateTime).DateText() != calendar.Now().DateText();
}

std::int64_t TimerDailyMissionsMono::GetLongStartTime() const {
    const Calendar& calendar = Use<Calendar>();
    return calendar.ToBinary(calendar.Now() + 1s);
}

}  // namespace bv
