#include <gtest/gtest.h>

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

}  // namespace
}  // namespace bv
