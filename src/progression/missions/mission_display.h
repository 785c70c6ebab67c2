#pragma once

#include "engine/ui/label.h"
#include "progression/missions/missions_container.h"

namespace bv {

/// Decides whether the missions screen opens by itself as a level starts.
class MissionScreenDisplay {
public:
    virtual ~MissionScreenDisplay() = default;

    virtual void NextLevelShowing() = 0;
    /// True while a prize waits, or the screen has never been started on this day's missions. Saves them.
    virtual bool IsShowScreen() = 0;
};

/// On the object of the missions' container.
class MissionScreenDisplayMono final : public Component, public MissionScreenDisplay {
public:
    int _levelNumberDisplayScreen = 0;  // the first level at which it may

    void NextLevelShowing() override;
    bool IsShowScreen() override;

private:
    IMissionsContainer& MissionsContainer() const;
    bool IsDue() const;
};

/// The countdown to the next day's missions.
class TimerDisplay final : public Component {
public:
    Ref<TextGraphic> _timerDisplay;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<TimerDailyMissions> _timer;
};

/// Hides the start screen's missions button until a level, and draws the eye to it on that one.
class DailyMissionButton final : public Component {
public:
    int _levelWhichWhowButton = 0;
    Ref<Object> _notification;

private:
    void OnWake() override;
    void OnEnable() override;

    int _currentLevel = 0;
    bool _firstPress = false;
};

}  // namespace bv
