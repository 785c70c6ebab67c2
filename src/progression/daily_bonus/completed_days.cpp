/*
 * Keeps the list of days as an array of strings inside a JSON object in the preferences. The shape
 * is checked before anything is converted, so a bad record gives an empty list and no exception.
 */
#include "progression/daily_bonus/completed_days.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/storage/preferences.h"

namespace bv {
namespace {

constexpr const char* kMember = "CompletedDaysData";

}  // namespace

DaysCompletedInfo DailyBonusDataWrapper::LoadData() {
    // Text that does not parse gives a discarded value, in which find returns end().
    const auto record = nlohmann::json::parse(Prefs().GetString(DataKeyName), nullptr, /*allow_exceptions=*/false);
    const auto days = record.find(kMember);
    if (days == record.end() || !days->is_array() || days->size() > kBonusCycleDays) return {};
    if (!std::all_of(days->begin(), days->end(), [](const auto& day) { return day.is_string(); })) return {};
    return {days->get<std::vector<std::string>>()};
}

void DailyBonusDataWrapper::SaveData(const std::string& newValue) {
    // Does not check the length: Offer empties a full record before a new cycle adds to it.
    std::vector<std::string> days = LoadData().CompletedDaysData;
    days.push_back(newValue);
    Prefs().SetString(DataKeyName, nlohmann::json{{kMember, days}}.dump());
}

void DailyBonusDataWrapper::ClearData() {
    Prefs().DeleteKey(DataKeyName);
}

}  // namespace bv
