#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/missions/mission_view.h"
#include "progression/missions/progress_panels.h"

namespace bv {

class DailyMissionScreenMono;

/// On a prize model that shows an amount, and pays it.
class IChangingPrize {
public:
    virtual ~IChangingPrize() = default;
    virtual void SetValue(IMission mission) = 0;
    virtual void GetPrize(IMission mission) = 0;
};

/// The part of a panel that shows the prize and one of three children: "Progress", a button that gets the prize
/// early for a video; "ClaimButton"; or "Passed".
class MissionPanelProgress final : public Component {
public:
    Ref<Object> prizePanel;
    Ref<IProgressPanel> _progressPanel;

    Event<> OnClaimed;     // by either button
    Event<> OnTakenPrize;  // at every update while the prize is taken

    void StartProgressPanel(IMission mission, const Product& prize);
    void UpdateProgressPanel(IMission mission);
    /// Lets the prize model pay what it stands for, if it stands for anything.
    void GetPrize(IMission mission);

private:
    void FindParts();
    void GetPrizeForReward();

    Ref<Object> _progress, _claimButton, _passed, _prize;
};

/// One mission's card on the screen.
class MissionPanel : public Component {
public:
    static constexpr int ProductIdPrize = -300;

    Ref<TextGraphic> _missionTask;
    Ref<Image> taskIcon;                   // optional
    std::vector<std::string> taskSprites;  // for it, by event
    Event<> collected;                     // for the show

    /// Number -1 is the whole day.
    void StartMissionPanel(DailyMissionScreenMono& screen, int panelNumber);
    /// Shows today's mission, with a prize that is worth having.
    void Refresh();
    void UpdatePanel();

protected:
    DailyMissionScreenMono& Screen() const;

private:
    /// The crystals that take the place of an item when none is left.
    virtual int GetIdPrize() const { return ProductIdPrize; }
    virtual void ReportCollected();

    void OnEnable() override { Refresh(); }
    IMission CurrentMission() const;
    bool IsWorthless(const Product& prize) const;
    ProductRef ChoosePrize() const;
    void Collect();

    Ref<DailyMissionScreenMono> _screen;
    Ref<MissionPanelProgress> _progress;
    ProductRef _reward;
    int _panelNumber = 0;
};

/// The grand prize's card.
class MissionPanelPrize final : public MissionPanel {
public:
    static constexpr int ProductIdPrize = -301;

private:
    int GetIdPrize() const override { return ProductIdPrize; }
    void ReportCollected() override;
};

}  // namespace bv
