/*
 * Checks how long coroutines attached to a component wait and what ends them. A routine runs at
 * once up to its first wait, and ticks of the test engine resume it from there. Counter's routine
 * counts frames and calls a hook at two, through which tests stop, destroy or throw from inside
 * the running routine. The count reached then tells whether the routine went on.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "support/test_engine.h"

namespace bv {
namespace {

class Counter final : public Component {
public:
    int count = 0;
    Action atTwo = [] {};

    Routine Count() {
        while (true) {
            if (++count == 2) atTwo();
            co_await NextFrame();
        }
    }
};

TEST(Routine, EndsWithItsObjectButNotWithItsComponentsSwitch) {
    struct Case {
        const char* what;
        void (*act)(Counter&);
        int count;
    };
    for (auto [what, act, count] : {
             // The count is 1 before the first tick, so four more ticks bring a routine that
             // survives to 5. One stopped from its own hook stays at 2, and activating the object
             // again doesn't revive it.
             Case{"disabled", [](Counter& c) { c.SetEnabled(false); }, 5},
             {"stopped", [](Counter& c) { c.StopRoutines(); }, 2},
             {"deactivated", [](Counter& c) { c.Owner().SetActive(false).SetActive(true); }, 2},
         }) {
        TestEngine engine;
        auto& counter = engine.AddRoot("Counter").Add<Counter>();
        counter.atTwo = [&, act = act] { act(counter); };
        counter.Run(counter.Count());
        engine.Tick(4);
        EXPECT_EQ(counter.count, count) << what;
    }
}

// Parameters are taken by value because the coroutine's frame keeps them across the wait; a
// reference to a temporary would dangle by then.
Routine CountAfter(Wait wait, Ref<Counter> counter) {
    co_await wait;
    ++counter->count;
}

/// The share is held for as long as the routine's frame exists.
Routine Nest(Ref<Counter> counter, [[maybe_unused]] std::shared_ptr<int> share) {
    co_await CountAfter(NextFrame(), counter);
    co_await counter->Count();
    // Count never returns, so this would run only if its end, by a stop or an exception, were
    // mistaken for completion.
    counter->count = -1;
}

TEST(Routine, RunsOnToItsNextWaitWhenItEndsItselfAndIsThenFreed) {
    using End = void (*)(Counter&, const RoutineHandle&);
    for (const End end : std::initializer_list<End>{
             [](Counter&, const RoutineHandle&handle) { handle.Stop(); },
             [](Counter&c, const RoutineHandle&) { DestroyNow(c); },
             [](Counter&c, const RoutineHandle&) { DestroyNow(c.Owner()); },
             [](Counter&c, const RoutineHandle&) { Destroy(c.Owner()); },
             [](Counter&, const RoutineHandle&) { Use<Scenes>().Load("Empty"); },
         }) {
        TestEngine engine;
        auto& counter = engine.AddRoot("Counter").Add<Counter>();
        const auto share = std::make_shared<int>();
        const RoutineHandle handle = counter.Run(Nest(counter, share));
        counter.atTwo = [&] {
            // The next line still reads the counter after it was destroyed, so its memory must
            // last until the routine reaches its next wait.
            end(counter, handle);
            *share = counter.count;
        };
        engine.Tick(2);
        EXPECT_EQ(*share, 2);
        EXPECT_FALSE(handle.Running());
        // The hook captures by reference, so one remaining owner means that the frame of the outer
        // routine is gone too.
        EXPECT_EQ(share.use_count(), 1);
    }
}

TEST(Routine, AnExceptionEndsItAndThoseThatWaitForIt) {
    TestEngine engine;
    auto& counter = engine.AddRoot("Counter").Add<Counter>();
    counter.atTwo = [] { Throw("broken"); };
    counter.Run(Nest(counter, nullptr));
    engine.Tick(3);
    EXPECT_EQ(counter.count, 2);
    // The error is reported once, under the object's name, although the exception ends two nested
    // routines.
    EXPECT_THAT(engine.TakeErrors(), testing::ElementsAre("Counter: broken"));
}

TEST(Routine, WaitsLastAsManyTicksAsTheyShould) {
    constexpr int kNever = 100;
    struct Case {
        Wait wait;
        float timeScale;
        int ticks;
    };
    // A tick is 1/60 s, so 0.05 s take 3 ticks, and one second at a scale of 5 takes 60 / 5 = 12.
    // A wait of zero still costs a tick. Real seconds ignore the scale, while at 0.25 a physics
    // step comes once in four ticks, and at 0 not at all.
    for (const auto& [wait, timeScale, ticks] : {
             Case{Seconds(0), 1, 1},
             {Seconds(0.05f), 1, 3},
             {Seconds(1), 1, 60},
             {Seconds(1), 5, 12},
             {Seconds(0), 0, kNever},
             {RealSeconds(0.5f), 0, 30},
             {NextFrame(), 0, 1},
             {NextStep(), 0.25f, 4},
             {NextStep(), 0, kNever},
         }) {
        TestEngine engine;
        Time().scale = timeScale;
        auto& counter = engine.AddRoot("Counter").Add<Counter>();
        counter.Run(CountAfter(wait, counter));
        int waited = 0;
        // The limit ends the loop for waits that never finish, so a result of kNever means that
        // the routine didn't resume.
        for (; counter.count == 0 && waited < kNever; ++waited) engine.Tick();
        EXPECT_EQ(waited, ticks) << wait.secondsLeft << " s at a scale of " << timeScale;
    }
}

TEST(Routine, ADelayedCallSurvivesDeactivationButNotDestruction) {
    TestEngine engine;
    std::string called;
    auto &hidden = engine.AddRoot("Hidden").Add<Counter>(), &gone = engine.AddRoot("Gone").Add<Counter>();
    hidden.After(0.1f, [&] { called += "hidden"; });
    gone.After(0.1f, [&] { called += "gone"; });
    hidden.Owner().SetActive(false);
    Destroy(gone);
    // This is twice the delay, so both calls are past due and the missing one was dropped, not
    // late.
    engine.Wait(0.2f);
    EXPECT_EQ(called, "hidden");
}

}  // namespace
}  // namespace bv
