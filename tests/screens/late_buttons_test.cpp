#include <gtest/gtest.h>

#include "engine/scene/find.h"
#include "gameplay/flow/game_manager.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace bv {
namespace {

// The game screen stays up for half a second after a finish has fixed its reward.
TEST(GameScreen, SkippingOrRestartingAfterTheFinishNeitherPaysNorAdvancesTwice) {
    struct Case {
        const char* script;
        int level;
    };
    for (const auto [script, level] :
         {Case{"tap Button_LevelSkip\nad reward", 3}, {"tap GameScreen/Button_Restart\nad close", 2}}) {
        for (const int delay : {0, 22, 24, 25}) {
            SCOPED_TRACE(testing::Message() << script << " after " << delay);
            Session session({.preferences = {{"GDPRSigned", 1}, {"Level", 2}}});
            RunScript(session, "bot start\nhold 0.1\nwait 2");
            FindByType<GameManager>()->FinalState(50);
            session.Tick(delay);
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
