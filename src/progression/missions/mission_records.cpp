/*
 * Describes how the three kinds of mission record map to the save file, tying each stored name to
 * a struct member. The root holds the days and each day holds its missions, so the three mappings
 * together cover the whole tree. Each mapping is built on first use and then shared.
 */
#include "progression/missions/mission_records.h"

#include "platform/storage/record_mapping.h"

// Every name here is part of the file format: changing one makes players' saves unreadable.
namespace bv {
namespace {

// The stored type name is the fixed prefix plus the short name, so "Mission" becomes
// "Packages.Runtime.DailyMissions.DailyMissionsSaveData.Mission". It does not depend on the C++
// type name or namespace.
template <class Record>
RecordMapping<Record> Saved(const std::string& name, std::vector<typename RecordMapping<Record>::Field> fields) {
    return {"Packages.Runtime.DailyMissions.DailyMissionsSaveData." + name,
            "Morvenex.Screens, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", std::move(fields)};
}

}  // namespace

const RecordMapping<Mission>& Mission::Mapping() {
    using Map = RecordMapping<Mission>;
    // A function-local static is built at the first call, once even with several threads, so the
    // returned reference stays valid while the program runs.
    static const Map mapping =
        Saved<Mission>("Mission", {
                                      Map::Member("currentMissionName", &Mission::currentMissionName),
                                      Map::Member("currencyId", &Mission::currencyId),
                                      Map::Member("finishValue", &Mission::finishValue),
                                      Map::Member("currentValue", &Mission::currentValue),
                                      Map::Member("productId", &Mission::productId),
                                      Map::Member("rewardCount", &Mission::rewardCount),
                                      Map::Member("isTaken", &Mission::isTaken),
                                      Map::Member("isComplete", &Mission::isComplete),
                                      Map::Member("groupId", &Mission::groupId),
                                  });
    return mapping;
}

const RecordMapping<MissionsForDay>& MissionsForDay::Mapping() {
    using Map = RecordMapping<MissionsForDay>;
    // The quoted names and the member pointers are separate: a C++ member may be renamed if its
    // string stays, as with "umberAwardsReceived". The missions are mapped as a List, whereas the
    // container's days are an Array, though both are vectors in memory.
    static const Map mapping = Saved<MissionsForDay>(
        "MissionsForDay", {
                              Map::Member("currentMissionName", &MissionsForDay::currentMissionName),
                              Map::Member("dateStart", &MissionsForDay::dateStart),
                              Map::Member("umberAwardsReceived", &MissionsForDay::umberAwardsReceived),
                              Map::Member("firstShow", &MissionsForDay::firstShow),
                              Map::Member("firstShowing", &MissionsForDay::firstShowing),
                              Map::List("missionsList", &MissionsForDay::missionsList),
                              Map::Member("productId", &MissionsForDay::productId),
                              Map::Member("isTaken", &MissionsForDay::isTaken),
                              Map::Member("rewardCount", &MissionsForDay::rewardCount),
                              Map::Member("currencyId", &MissionsForDay::currencyId),
                              Map::Member("groupId", &MissionsForDay::groupId),
                              Map::Member("isComplete", &MissionsForDay::isComplete),
                          });
    return mapping;
}

const RecordMapping<MissionsForDayContainer>& MissionsForDayContainer::Mapping() {
    using Map = RecordMapping<MissionsForDayContainer>;
    // The index is stored beside the days it points into, so a file can hold a pair that does not
    // fit. Ask IsPlayable before using CurrentMissionsForDay on loaded data.
    static const Map mapping = Saved<MissionsForDayContainer>(
        "MissionsForDayContainer",
        {
            Map::Member("numberMissionsDay", &MissionsForDayContainer::numberMissionsDay),
            Map::Array("missionsForDay", &MissionsForDayContainer::missionsForDay),
        });
    return mapping;
}

}  // namespace bv
