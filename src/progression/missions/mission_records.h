#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the daily missions keep in their save file.
namespace bv {

template <class Record>
class RecordMapping;

/// One goal.
struct Mission {
    std::string currentMissionName;  // its label in analytics
    std::int32_t currencyId = 0;     // the event it counts, and the index of its task text
    std::int32_t finishValue = 0;
    std::int32_t currentValue = 0;
    std::int32_t productId = 0;    // the prize
    std::int32_t rewardCount = 0;  // crystals, if they are the prize
    bool isTaken = false;
    bool isComplete = false;
    std::string groupId;  // where a replacement prize is drawn from

    static const RecordMapping<Mission>& Mapping();
    bool operator==(const Mission&) const = default;
};

/// One day's goals, and the grand prize for collecting all their prizes.
struct MissionsForDay {
    std::string currentMissionName;
    std::int64_t dateStart = 0;            // see Calendar::ToBinary
    std::int32_t umberAwardsReceived = 0;  // mission prizes collected
    bool firstShow = false;                // the display rule's passing flag
    bool firstShowing = false;             // the screen has been started on this day
    std::vector<Mission> missionsList;
    std::int32_t productId = 0;
    bool isTaken = false;
    std::int32_t rewardCount = 0;
    std::int32_t currencyId = 0;  // the index of the grand prize's text
    std::string groupId;
    bool isComplete = false;

    static const RecordMapping<MissionsForDay>& Mapping();
    bool operator==(const MissionsForDay&) const = default;
};

/// The root of the file. Reading checks its form only, not that the index and the counts make sense.
struct MissionsForDayContainer {
    std::int32_t numberMissionsDay = 0;  // the index of the current day
    std::vector<MissionsForDay> missionsForDay;

    static const RecordMapping<MissionsForDayContainer>& Mapping();
    bool operator==(const MissionsForDayContainer&) const = default;
};

}  // namespace bv
