#pragma once

#include <variant>

#include "progression/catalogue/product.h"
#include "progression/missions/mission_records.h"

namespace bv {

/// A mission or a whole day, seen alike: the day is a mission to collect its missions' prizes.
/// It points into the container, so take a new one whenever the day may have changed.
class IMission {
public:
    IMission(Mission& mission) : _record(&mission) {}
    IMission(MissionsForDay& day) : _record(&day) {}

    int CurrentValue() const;
    int FinishValue() const;
    bool IsTaken() const;
    bool IsComplete() const;
    int CurrencyId() const;
    int RewardCount() const;
    int ProductId() const;
    std::string GroupId() const;
    std::string CurrentMissionText() const;

    /// Marks the prize as collected.
    void IsTakenPrize() const;
    void NewPrizeProduct(const Product& product) const;

private:
    std::variant<Mission*, MissionsForDay*> _record;
};

}  // namespace bv
