/*
 * Stores the payout first and only then starts the show, in which the flight manager moves the
 * crystals while the counter runs its own timer.
 */
#include "screens/effects/crystal_payout.h"

#include "engine/scene/find.h"
#include "screens/effects/changeable_number.h"

namespace bv {
namespace {

constexpr float kStageSeconds = 0.5f;  // before the burst, before the flight, and before the count

Routine BurstAndFly(Ref<DiamondFlightManager> flight, Ref<Object> counter) {
    co_await Seconds(kStageSeconds);
    // The zero target scatters the crystals 100 to 200 from the middle. They stay in the batch, so
    // the second call can send them on.
    flight->RunDiamondsFromPoint({}, 0.04f, 0.3f, false, 100, 200, -500);
    co_await Seconds(kStageSeconds);
    flight->RunDiamondsFromPoint(counter->Position(), 0.13f, 0.3f, true);
}

}  // namespace

void PayCrystals(DiamondFlightManager& flight, const CrystalPayout& payout) {
    FindByType<IBaseGameWrapper>()->SetCurrencyAmount(payout.amount);

    const auto counter = FindOnTagged<DynamicChangeableNumber>("GlobalDiamonds");
    // The flight starts after 1 second. The count is asked for then too, but waits another 0.5, so
    // it starts at 1.5.
    counter->After(2 * kStageSeconds, [counter, payout] {
        counter->SetDeltaNumber(kStageSeconds, payout.countSeconds, payout.amount, false);
    });

    flight.SetDiamonds(payout.sprites);
    flight.SetDiamondsPosition(payout.from);
    flight.Run(BurstAndFly(flight, counter->Owner()));
}

}  // namespace bv
