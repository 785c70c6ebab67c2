#include <gtest/gtest.h>

#include "engine/scene/find.h"
#include "gameplay/flow/game_manager.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "screens/screens/level_screens.h"

namespace bv {
namespace {

// The game screen stays up for half a second after a finish has fixed its reward. Its buttons fade out by then,
// so their handlers are called here: the reward must not depend on that.
TEST(GameScreen, SkippingOrRestartingAfterTheFinishNeitherPaysNorAdvancesTwice) {
    struct Case {
        void (GameScreen::*click)();
        const char* script;
        int level;
    };
    for (const auto [click, script, level] : {Case{&GameScreen::SkipLevelClicked, "ad reward", 3},
                                              {&GameScreen::RestartButtonClicked, "ad close", 2}}) {
        for (const int delay : {0, 22, 24, 25}) {
            SCOPED_TRACE(testing::Message() << script << " after " << delay);
            Session session({.preferences = {{"GDPRSigned", 1}, {"Level", 2}}});
            RunScript(session, "bot start\nhold 0.1\nwait 2");
            FindByType<GameManager>()->FinalState(50);
            session.Tick(delay);
            (*FindByType<GameScreen>().*click)();
            session.Tick();
            RunScript(session, script);
            RunScript(session, "wait 1\nbot start\nwait 4\nuntil StartScreen 0");
            EXPECT_EQ(Prefs().GetInt("Level"), level);
            EXPECT_EQ(Prefs().GetInt("Currency"), 0);
            EXPECT_EQ(session.Errors(), std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace bv
