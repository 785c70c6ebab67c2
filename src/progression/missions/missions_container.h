#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "progression/missions/mission_records.h"
#include "progression/missions/missions_timer.h"

namespace bv {

/// The player's daily missions, and their progress.
class IMissionsContainer {
public:
    virtual ~IMissionsContainer() = default;

    virtual MissionsForDayContainer& GetMissionsForDayContainer() = 0;
    /// A failure is logged, and play goes on.
    virtual void SaveMissionData() = 0;
    /// Moves on to the next day's missions, without saving.
    virtual void NextDay() = 0;
    /// Does so if the present ones were begun on another date.
    virtual void CheckNextDay() = 0;
    /// Counts a `DailyMissionsEvent`, and saves.
    virtual void SetValue(int id, int value) = 0;

    MissionsForDay& Today() { return GetMissionsForDayContainer().CurrentMissionsForDay(); }
};

/// Loads the missions when it wakes. It shares the object that has this tag with their clock.
class MissionsContainerMono final : public Component, public IMissionsContainer {
public:
    static constexpr const char* Tag = "DailyMissions";
    static inline Ref<IMissionsContainer> MissionsForDayContainerInstance;

    std::string_view table;
    MissionsForDayContainer missionsForDayContainer;  // as authored, until a saved one has been read

    /// How the game reports an event. In a scene without missions nothing counts it.
    static void Report(DailyMissionsEvent event, int value = 1);

    MissionsForDayContainer& GetMissionsForDayContainer() override { return missionsForDayContainer; }
    void SaveMissionData() override;
    void NextDay() override;
    void CheckNextDay() override;
    void SetValue(int id, int value) override;

    /// For authoring: makes the days from the table.
    void ParseMission();

private:
    void OnWake() override;
    void OnStart() override { CheckNextDay(); }
    void OnApplicationPause(bool) override { SaveMissionData(); }

    Ref<TimerDailyMissions> _timer;
    std::string _saved;  // the file's contents, as last written
};

}  // namespace bv
