/*
 * Draws which opening of a room gives the prize: first a band of three openings, by the odds, then
 * a place within it. The component draws once, when it starts, and the test repeats the same draw
 * to log the spread.
 */
#include "progression/chests/prize_logic.h"

#include "engine/core/locator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/storage/preferences.h"

namespace bv {
namespace {

constexpr int kBands = 3, kBandSize = 3;

}  // namespace

void ChestRoomPrizeLogicImpl::SetPrizeChest(int number) {
    int band = 0;
    if (number != 0) {
        const int roll = Random().Range(0, 100);
        // With thresholds of 20 and 50, rolls 0 to 19 give the first band, 20 to 49 the second and
        // 50 to 99 the third.
        band = roll < _view->FirstChance() ? 0 : roll < _view->SecondChance() ? 1 : 2;
    }
    _chestOpen = 0;
    // Counts from 0: band 1 and place 2 give 5, the sixth opening.
    _chestPrize = band * kBandSize + Random().Range(0, kBandSize);
}

void ChestRoomPrizeLogicMono::OnStart() {
    Preferences& preferences = Use<Preferences>();
    // Read before it is set below, so that only the first room gets 0.
    _presenter.emplace(*this).SetPrizeChest(preferences.GetInt(FirstChestBox, 0));
    preferences.SetInt(FirstChestBox, 1);
}

void ChestRoomPrizeLogicMono::PrizeLogicTest() const {
    // A draw of its own leaves the running room's count alone.
    ChestRoomPrizeLogicImpl draw(*this);
    int found[kBands]{};
    for (int room = 0; room < countShowChestRoomForTest; ++room) {
        draw.SetPrizeChest(room);
        std::string openings;
        for (int i = 0; i < kBands * kBandSize; ++i) {
            const bool prize = draw.IsPrize();
            found[i / kBandSize] += prize;
            if (i % kBandSize == 0) openings += ' ';
            openings += prize ? 'X' : '-';
        }
        Log::Info("Room {}:{}", room, openings);
    }
    Log::Info("First count = {}", found[0]);
    Log::Info("Second count = {}", found[1]);
    Log::Info("Third count = {}", found[2]);
}

}  // namespace bv
