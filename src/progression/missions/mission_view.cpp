/*
 * Gives a mission and a whole day one interface by holding a pointer to either and dispatching on
 * which it is. Where both records have a field of the same name, a generic visitor handles it;
 * only progress and target need separate branches. The setters change the record in place, and
 * saving is left to the caller.
 */
#include "progression/missions/mission_view.h"

namespace bv {

int IMission::CurrentValue() const {
    const auto* day = std::get_if<MissionsForDay*>(&_record);
    return day ? (*day)->umberAwardsReceived : std::get<Mission*>(_record)->currentValue;
}

int IMission::FinishValue() const {
    const auto* day = std::get_if<MissionsForDay*>(&_record);
    // A day's target is not stored but is its number of missions: three missions give 3.
    return day ? static_cast<int>((*day)->missionsList.size()) : std::get<Mission*>(_record)->finishValue;
}

bool IMission::IsTaken() const {
    return std::visit([](auto* record) { return record->isTaken; }, _record);
}

bool IMission::IsComplete() const {
    return std::visit([](auto* record) { return record->isComplete; }, _record);
}

int IMission::CurrencyId() const {
    return std::visit([](auto* record) { return record->currencyId; }, _record);
}

int IMission::RewardCount() const {
    return std::visit([](auto* record) { return record->rewardCount; }, _record);
}

int IMission::ProductId() const {
    return std::visit([](auto* record) { return record->productId; }, _record);
}

std::string IMission::GroupId() const {
    return std::visit([](auto* record) { return record->groupId; }, _record);
}

std::string IMission::CurrentMissionText() const {
    return std::visit([](auto* record) { return record->currentMissionName; }, _record);
}

// Const, because it changes the record pointed to and not the pointer.
void IMission::IsTakenPrize() const {
    std::visit([](auto* record) { record->isTaken = true; }, _record);
}

void IMission::NewPrizeProduct(const Product& product) const {
    std::visit([&](auto* record) { record->productId = product.Id(); }, _record);
    std::visit([&](auto* record) { record->groupId = product.GroupId(); }, _record);
}

}  // namespace bv
