#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "platform/device/calendar.h"

namespace bv {

/// The clock of the daily missions. Moments are in the calendar's binary form.
class TimerDailyMissions {
public:
    Event<> NewDay;

    virtual ~TimerDailyMissions() = default;

    /// Until 23:59:59, and so negative in the day's last second. The first reading in such a second raises
    /// `NewDay`.
    virtual DateTime::Span TimeLeft() = 0;
    /// Whether the moment lies on another date than today, earlier or later.
    virtual bool CheckNewDay(std::int64_t binaryDateTime) const = 0;
    /// A second from now: missions that begin in a day's last second belong to the next.
    virtual std::int64_t GetLongStartTime() const = 0;
    virtual void OnNewDay() = 0;
};

class TimerDailyMissionsMono final : public Component, public TimerDailyMissions {
public:
    DateTime::Span TimeLeft() override;
    bool CheckNewDay(std::int64_t binaryDateTime) const override;
    std::int64_t GetLongStartTime() const override;
    void OnNewDay() override { NewDay(); }

private:
    bool _isChangeMissions = false;
};

}  // namespace bv
