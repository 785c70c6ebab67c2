#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace bv {

class IPrizeLogic {
public:
    virtual ~IPrizeLogic() = default;
    /// Whether this opening gives the room's prize. Every call counts as one.
    virtual bool IsPrize() = 0;
};

/// The odds of the draw, as thresholds in per cent: below the first the prize is in openings 1 to 3, below the
/// second in 4 to 6, and otherwise in 7 to 9.
class ChestRoomPrizeLogic {
public:
    virtual ~ChestRoomPrizeLogic() = default;
    virtual int FirstChance() const = 0;
    virtual int SecondChance() const = 0;
};

/// Draws which of a room's nine openings gives the prize.
class ChestRoomPrizeLogicImpl {
public:
    explicit ChestRoomPrizeLogicImpl(const ChestRoomPrizeLogic& view) : _view(&view) {}

    /// In room 0, the player's first, three keys always reach it.
    void SetPrizeChest(int number);
    bool IsPrize() { return _chestOpen++ == _chestPrize; }

private:
    const ChestRoomPrizeLogic* _view;
    int _chestPrize = 0, _chestOpen = 0;
};

class ChestRoomPrizeLogicMono final : public Component, public IPrizeLogic, public ChestRoomPrizeLogic {
public:
    static constexpr const char* FirstChestBox = "FirstChestBox";

    int firstChance = 0, secondChance = 0;
    int countShowChestRoomForTest = 0;

    bool IsPrize() override { return _presenter.value().IsPrize(); }
    int FirstChance() const override { return firstChance; }
    int SecondChance() const override { return secondChance; }

    /// For tuning the odds: logs where the prize falls in that many rooms.
    void PrizeLogicTest() const;

private:
    void OnStart() override;

    std::optional<ChestRoomPrizeLogicImpl> _presenter;
};

}  // namespace bv
