/*
 * Turns the text of the missions table into day records from the outside in: lines become days,
 * tabs part a day's cells, and dots part a cell's fields. Pieces and Integer check each step and
 * throw with the offending text, so one bad cell anywhere yields no days at all.
 */
#include "progression/missions/missions_parser.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace bv::DailyMissionsParser {
namespace {

enum Field { kEvent, kTarget, kLabel, kCrystals, kProduct, kGroup, kFieldCount };

// The count is a minimum: surplus parts are returned too.
std::vector<std::string> Pieces(std::string_view text, char separator, int count) {
    auto pieces = Split(text, separator);
    if (std::ssize(pieces) < count) Throw<std::out_of_range>("Missions table: \"{}\" needs {} parts", text, count);
    return pieces;
}

int Integer(std::string_view text) {
    const auto number = ParseNumber<int>(Trim(text));
    if (!number) Throw<std::invalid_argument>("Missions table: \"{}\" is not an integer", text);
    return *number;
}

Mission ParseMission(std::string_view cell) {
    const auto fields = Pieces(cell, '.', kFieldCount);
    Mission mission;
    // Label and target are joined as they stand: "3.10.Jump .50.7.hats" is named "Jump 10", with
    // the goal 10 and 50 crystals.
    mission.currentMissionName = fields[kLabel] + fields[kTarget];
    mission.currencyId = Integer(fields[kEvent]);
    mission.finishValue = Integer(fields[kTarget]);
    mission.rewardCount = Integer(fields[kCrystals]);
    mission.productId = Integer(fields[kProduct]);
    mission.groupId = Trim(fields[kGroup]);
    return mission;
}

MissionsForDay ParseDay(std::string_view row) {
    const auto cells = Pieces(row, '\t', kMissionsInDay + 2);
    // The prize cell needs all six fields as well, though its target and label are not read.
    const auto prize = Pieces(cells.back(), '.', kFieldCount);
    MissionsForDay day;
    day.currentMissionName = cells.front();
    for (std::size_t i = 1; i + 1 < cells.size(); ++i) day.missionsList.push_back(ParseMission(cells[i]));
    day.currencyId = Integer(prize[kEvent]);
    day.rewardCount = Integer(prize[kCrystals]);
    day.productId = Integer(prize[kProduct]);
    day.groupId = prize[kGroup];
    return day;
}

}  // namespace

std::vector<MissionsForDay> Parse(std::string_view table) {
    const auto rows = Split(table, '\n');
    std::vector<MissionsForDay> days;
    for (std::size_t i = 1; i < rows.size(); ++i) days.push_back(ParseDay(rows[i]));
    return days;
}

}  // namespace bv::DailyMissionsParser
