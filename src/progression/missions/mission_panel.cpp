/*
 * Runs a mission's card from choosing its prize to handing it over. Refresh picks a prize, writes
 * it into the mission's record, saves, and has the progress part build the model and select the
 * child to show. Both buttons of that part raise one event, which leads to Collect.
 * StartMissionPanel has to supply the screen first, and the mission is looked up afresh each time
 * because the current day can change.
 */
#include "progression/missions/mission_panel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "progression/missions/missions_screen.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

namespace bv {
namespace {

constexpr float kModelSize = 220;
constexpr Vec3 kModelLift{0, 0, -15};

/// The first product stands in for one that the catalogue lacks.
ProductRef WithId(const std::vector<ProductRef>& products, int id) {
    const auto found = std::ranges::find(products, id, [](const ProductRef& product) { return product->Id(); });
    return found == products.end() ? products.at(0) : *found;
}

}  // namespace

void MissionPanelProgress::FindParts() {
    _progress = Owner().FindChild("Progress");
    _claimButton = Owner().FindChild("ClaimButton");
    _passed = Owner().FindChild("Passed");
    _progress->Get<Button>()->onClick.Listen(*this, [this] { GetPrizeForReward(); });
    _claimButton->Get<Button>()->onClick.Listen(*this, [this] { OnClaimed(); });
}

void MissionPanelProgress::StartProgressPanel(IMission mission, const Product& prize) {
    if (!_progress) FindParts();
    // Each refresh builds a new model, so the one from the previous call has to go first.
    Destroy(_prize);
    _prize = Instantiate(prize.Object3D(), {.parent = prizePanel});
    // Position and scale grow by the same factor, so the model keeps its proportions: an offset of
    // 0.1 becomes 22. The lift is added after scaling.
    _prize->SetLocalPosition(prize.Object3DPosition() * kModelSize + kModelLift)
        .SetLocalScale(prize.Object3DScale() * kModelSize)
        .SetLocalRotation(Euler(prize.Object3DRotation()));
    if (const auto changing = _prize->Get<IChangingPrize>()) changing->SetValue(mission);
    UpdateProgressPanel(mission);
}

void MissionPanelProgress::UpdateProgressPanel(IMission mission) {
    // Taken wins over complete, so exactly one of the three children is active.
    const bool taken = mission.IsTaken(), complete = mission.IsComplete();
    _passed->SetActive(taken);
    _claimButton->SetActive(!taken && complete);
    _progress->SetActive(!taken && !complete);
    // Full once there is nothing left to do, though a complete day's count stays one short.
    _progressPanel->UpdateProgress(complete || taken ? mission.FinishValue() : mission.CurrentValue(),
                                   mission.FinishValue());
    if (taken) OnTakenPrize();
}

void MissionPanelProgress::GetPrize(IMission mission) {
    if (const auto changing = _prize->Get<IChangingPrize>()) changing->GetPrize(mission);
}

void MissionPanelProgress::GetPrizeForReward() {
    FindOnTagged<IAdsManagerView>("AdsManager")->ShowRewarded("mission_kpvo", WhileAlive([this] { OnClaimed(); }));
}

void MissionPanel::StartMissionPanel(DailyMissionScreenMono& screen, int panelNumber) {
    _screen = screen;
    _panelNumber = panelNumber;
    _progress = Owner().GetInChildren<MissionPanelProgress>(Among::All);
    if (!_progress) Throw("IMissionPanelProgress not found");
    Refresh();
    _progress->OnClaimed.Listen(*this, [this] { Collect(); });
}

void MissionPanel::Refresh() {
    // OnEnable can come before StartMissionPanel, when there is no screen to ask yet.
    if (!_screen) return;
    const IMission mission = CurrentMission();
    _reward = ChoosePrize();
    // The choice goes into the record before saving, so the next refresh finds this prize as the
    // authored one and keeps it while it is still worth having.
    mission.NewPrizeProduct(*_reward);
    _screen->MissionsContainer().SaveMissionData();
    _missionTask->text = _screen->L10N().GetL10NMissionName(mission.CurrencyId());
    if (taskIcon) taskIcon->sprite = taskSprites.at(mission.CurrencyId());
    _progress->StartProgressPanel(mission, *_reward);
}

void MissionPanel::UpdatePanel() {
    // Another panel may just have given away the same item.
    if (IsWorthless(*_reward)) {
        Refresh();
    } else {
        _progress->UpdateProgressPanel(CurrentMission());
    }
}

DailyMissionScreenMono& MissionPanel::Screen() const {
    return *_screen;
}

IMission MissionPanel::CurrentMission() const {
    MissionsForDay& today = _screen->MissionsContainer().Today();
    // A negative number selects the day itself. Others index its missions, and throw
    // std::out_of_range past the end.
    return _panelNumber < 0 ? IMission(today) : IMission(today.missionsList.at(_panelNumber));
}

bool MissionPanel::IsWorthless(const Product& prize) const {
    // A collected prize is exempt, or the card would swap it for another once the player owns it.
    // The fallback crystals are exempt too, since they can be given again and again.
    return !CurrentMission().IsTaken() && prize.Id() != GetIdPrize() &&
           _screen->Products().IsProductAvailable(prize);
}

ProductRef MissionPanel::ChoosePrize() const {
    const ProductsContainer& catalogue = _screen->Products();
    ProductRef authored = WithId(catalogue.Products(), CurrentMission().ProductId());
    if (!IsWorthless(*authored)) return authored;

    const std::string group = CurrentMission().GroupId();
    // Holds products of the mission's own group that are not yet available. One is drawn at
    // random, and if there are none the fallback crystals are used.
    std::vector<ProductRef> candidates;
    for (const ProductRef& product : catalogue.Products()) {
        if (product->GroupId() == Trim(group) && !catalogue.IsProductAvailable(*product))
            candidates.push_back(product);
    }
    return candidates.empty() ? WithId(catalogue.Products(), GetIdPrize()) : Random().Pick(candidates);
}

void MissionPanel::Collect() {
    const IMission mission = CurrentMission();
    // Completion is not required, as the video button collects for an unfinished mission. The flag
    // is checked, and then set before paying, so a second claim pays nothing.
    if (mission.IsTaken()) return;
    mission.IsTakenPrize();
    _progress->GetPrize(mission);
    FindOnTagged<AnalyticsManager>("AnalyticsManager")->DailyMissionsClaimClicked(mission.CurrentMissionText());
    _screen->Products().SetBoughtProduct(_reward->GroupId(), _reward->Id(), 1);
    _screen->Products().Equip(*_reward);
    ReportCollected();
    collected();
}

void MissionPanel::ReportCollected() {
    Screen().RewardButtonPressed();
}

void MissionPanelPrize::ReportCollected() {
    Screen().MainRewardButtonPressed();
}

}  // namespace bv
