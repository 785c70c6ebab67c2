#pragma once

#include <string>
#include <vector>

namespace bv {

inline constexpr int kBonusCycleDays = 5;

/// The days of the present cycle on which the bonus has been offered.
struct DaysCompletedInfo {
    std::vector<std::string> CompletedDaysData;  // their keys, oldest first

    int Count() const { return static_cast<int>(CompletedDaysData.size()); }
};

/// Keeps the record in the preferences, which are its only home.
struct DailyBonusDataWrapper {
    static constexpr const char* DataKeyName = "json_daily_bonuses.json";

    /// A record that is damaged, or longer than a cycle, reads as an empty one.
    static DaysCompletedInfo LoadData();
    /// Appends a day.
    static void SaveData(const std::string& newValue);
    static void ClearData();
};

}  // namespace bv
