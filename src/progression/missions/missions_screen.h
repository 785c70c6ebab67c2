#pragma once

#include "engine/ui/controls.h"
#include "progression/catalogue/products_container.h"
#include "progression/missions/mission_panel.h"
#include "progression/missions/missions_container.h"

namespace bv {

class IMissionL10N {
public:
    virtual ~IMissionL10N() = default;
    virtual std::string GetL10NMissionName(int idCurrency) const = 0;
};

/// Reads the task texts from unseen labels, which the canvas's binder translates with all the others.
class DailyL10n final : public Component, public IMissionL10N {
public:
    std::vector<Ref<TextGraphic>> _text;

    std::string GetL10NMissionName(int idCurrency) const override { return _text.at(idCurrency)->text; }
};

/// Today's missions. Of the panels below it, the grand prize's comes first.
class DailyMissionScreenMono final : public Component {
public:
    Ref<Object> _localizationObj;
    Ref<MissionPanelProgress> missionPanel;  // of the grand prize
    Ref<Button> resetMissionsButton;
    Event<> dayChanged;  // for the show

    IMissionsContainer& MissionsContainer() const { return *_missionsContainer; }
    ProductsContainer& Products() const { return *_products; }
    IMissionL10N& L10N() const { return *_l10N; }

    /// A mission's prize has been collected.
    void RewardButtonPressed();
    /// The grand prize has.
    void MainRewardButtonPressed();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void UpdatePanelsAndSave();
    void ChangeDay();
    void ResetMissions();

    Ref<IMissionsContainer> _missionsContainer;
    Ref<TimerDailyMissions> _timer;
    Ref<ProductsContainer> _products;
    Ref<IMissionL10N> _l10N;
    std::vector<Ref<MissionPanel>> _missionPanels;
};

}  // namespace bv
