/*
 * Loads the missions at waking, keeps the current day and writes changes back to the file. Events
 * reach the current day through Report, and the timer's NewDay moves on to the next one. A save
 * that cannot be read or makes no sense is set aside, and play goes on with the days already on
 * the component.
 */
#include "progression/missions/missions_container.h"

#include <system_error>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "progression/missions/missions_parser.h"
#include "screens/state/class_serializer.h"

namespace bv {
namespace {

constexpr const char* kFileWrittenKey = "UpdateDailyMissionsSerializeFile";

ClassSerializer SaveFile() {
    return {"MissionsForDayContainer", ClassSerializer::BaseFolderName};
}

void SetAsideSaveFile(std::string_view reason) {
    Log::Warning("The saved daily missions cannot be used, and start afresh: {}", reason);
    // A failure here is only logged, so that it cannot stop the fresh start.
    try {
        SetAside(SaveFile().GetCurrentPath());
    } catch (const std::system_error& failure) {
        Log::Warning("Their file could not be set aside: {}", failure.what());
    }
}

std::optional<MissionsForDayContainer> LoadSaved() {
    try {
        // The preference must be 1 as well as the file present. OnWake sets it when it starts
        // without a usable save.
        if (Prefs().GetInt(kFileWrittenKey) != 1 || !SaveFile().ExistsSerializationFile()) return std::nullopt;
        auto saved = SaveFile().GetDeserializingClass<MissionsForDayContainer>();
        if (saved && saved->IsPlayable()) return saved;
        SetAsideSaveFile("their days make no sense");
    } catch (const std::runtime_error& failure) {
        // A std::system_error is also a std::runtime_error, so one thrown while loading ends here
        // too.
        SetAsideSaveFile(failure.what());
    }
    return std::nullopt;
}

}  // namespace

void MissionsContainerMono::Report(DailyMissionsEvent event, int value) {
    if (MissionsForDayContainerInstance) MissionsForDayContainerInstance->SetValue(event, value);
}

void MissionsContainerMono::OnWake() {
    MissionsForDayContainerInstance = this;
    _timer = Owner().Get<TimerDailyMissions>();
    if (auto saved = LoadSaved()) {
        missionsForDayContainer = std::move(*saved);
    } else {
        Today().dateStart = _timer->GetLongStartTime();
        Prefs().SetInt(kFileWrittenKey, 1);
    }
    SaveMissionData();
    _timer->NewDay.Listen(*this, [this] { NextDay(); });
}

void MissionsContainerMono::SaveMissionData() {
    // Each panel saves as it is shown, though it seldom changes anything.
    std::string bytes = SaveFile().Serialized(missionsForDayContainer);
    if (bytes == _saved) return;
    try {
        SaveFile().Write(bytes);
        // Remembered only after the write succeeds, so a failed one is tried again at the next
        // call, even with the same content.
        _saved = std::move(bytes);
    } catch (const std::system_error& failure) {
        Log::Warning("The daily missions could not be saved: {}", failure.what());
    }
}

void MissionsContainerMono::NextDay() {
    // The order matters: Today() means the new day only after the move, and that day must get the
    // start time.
    missionsForDayContainer.NextMissionsDay();
    Today().dateStart = _timer->GetLongStartTime();
}

void MissionsContainerMono::CheckNextDay() {
    if (_timer->CheckNewDay(Today().dateStart)) NextDay();
}

void MissionsContainerMono::SetValue(int id, int value) {
    Today().SetValueMission(id, value);
    SaveMissionData();
}

void MissionsContainerMono::ParseMission() {
    // Replaces the days alone; the index of the current day stays as it was.
    missionsForDayContainer.missionsForDay = DailyMissionsParser::Parse(table);
}

}  // namespace bv
