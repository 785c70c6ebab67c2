/*
 * Advances missions and days, and judges whether loaded records can be played. An event goes from
 * the day to each mission that counts it, while collected prizes are counted on the day itself.
 */
#include <algorithm>

#include "progression/missions/mission_records.h"

namespace bv {
namespace {

bool HasText(int index) {
    return index >= 0 && index < kMissionTextCount;
}

bool IsSoundMission(const Mission& mission) {
    return HasText(mission.currencyId) && mission.currentValue >= 0 && mission.currentValue <= mission.finishValue;
}

bool IsSoundDay(const MissionsForDay& day) {
    return HasText(day.currencyId) && std::ssize(day.missionsList) == kMissionsInDay &&
           day.umberAwardsReceived >= 0 && day.umberAwardsReceived <= kMissionsInDay &&
           std::ranges::all_of(day.missionsList, IsSoundMission);
}

}  // namespace

void Mission::SetValue(int value) {
    if (isComplete) return;
    // Compares with what is left rather than with the sum, which could overflow for a large value.
    // At 7 of 10, adding 2 gives 9, and adding 3 or 50 completes it at 10.
    isComplete = value >= finishValue - currentValue;
    currentValue = isComplete ? finishValue : currentValue + value;
}

void Mission::ClearProgress() {
    currentValue = 0;
    isTaken = isComplete = false;
}

void MissionsForDay::SetValueMission(int event, int value) {
    for (Mission& mission : missionsList) {
        if (mission.currencyId == event) mission.SetValue(value);
    }
}

void MissionsForDay::SetValue(int value) {
    // With three missions and a value of 1, the count goes from 0 to 1 to 2, and the third call
    // completes the day with the count still at 2.
    if (umberAwardsReceived + 1 < std::ssize(missionsList)) {
        umberAwardsReceived += value;
    } else {
        isComplete = true;
    }
}

void MissionsForDay::ClearProgress() {
    umberAwardsReceived = 0;
    isComplete = isTaken = firstShow = false;
    for (Mission& mission : missionsList) mission.ClearProgress();
}

void MissionsForDayContainer::NextMissionsDay() {
    CurrentMissionsForDay().ClearProgress();
    if (++numberMissionsDay == std::ssize(missionsForDay)) numberMissionsDay = 0;
}

bool MissionsForDayContainer::IsPlayable() const {
    // An empty list of days fails here too, as 0 is not below 0.
    return numberMissionsDay >= 0 && numberMissionsDay < std::ssize(missionsForDay) &&
           std::ranges::all_of(missionsForDay, IsSoundDay);
}

}  // namespace bv
