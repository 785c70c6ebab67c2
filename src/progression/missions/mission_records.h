#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the daily missions keep in their save file.
namespace bv {

template <class Record>
class RecordMapping;

/// What a mission can count.
enum DailyMissionsEvent : int { LevelPassed, CollectedCrystals, CollectedKeys, HostagesSaved, StuckKnife };

inline constexpr int kMissionsInDay = 3;
/// The task texts: one for each event, then two for grand prizes.
inline constexpr int kMissionTextCount = 7;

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

    /// Adds to the progress, up to the target.
    void SetValue(int value);
    void ClearProgress();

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

    /// Advances every mission that counts the event.
    void SetValueMission(int event, int value);
    /// Counts a collected mission prize. The last one completes the day, and is not added to the count.
    void SetValue(int value);
    /// Prizes that have been replaced stay so, and so does `firstShowing`.
    void ClearProgress();

    static const RecordMapping<MissionsForDay>& Mapping();
    bool operator==(const MissionsForDay&) const = default;
};

/// The root of the file. Reading checks its form only: see `IsPlayable`.
struct MissionsForDayContainer {
    std::int32_t numberMissionsDay = 0;  // the index of the current day
    std::vector<MissionsForDay> missionsForDay;

    MissionsForDay& CurrentMissionsForDay() { return missionsForDay.at(numberMissionsDay); }
    /// Clears the day that is left. The first follows the last.
    void NextMissionsDay();
    /// Whether the index, the counts and the text numbers make sense.
    bool IsPlayable() const;

    static const RecordMapping<MissionsForDayContainer>& Mapping();
    bool operator==(const MissionsForDayContainer&) const = default;
};

}  // namespace bv
