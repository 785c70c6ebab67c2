/*
 * Gathers the clips used around the level into one list and hands them to a shared check, which
 * compares them with each other as well as judging each alone. The list is kept by hand, so a new
 * clip is covered here only once it is added.
 */
#include <gtest/gtest.h>

#include "content/finishes/fairground.h"
#include "content/finishes/plunges.h"
#include "content/sounds/chest_clips.h"
#include "content/sounds/daily_sounds.h"
#include "content/sounds/interface_sounds.h"
#include "content/sounds/launch_sounds.h"
#include "content/sounds/result_clips.h"
#include "content/sounds/shop_sounds.h"
#include "support/clip_checks.h"
#include "support/test_engine.h"

namespace bv {
namespace {

/// The sounds of the screens, the shops, the chests and the finishes; the level's own are tested beside it.
std::vector<AudioClip> ClipsAroundTheLevel() {
    using namespace sounds;
    // Unqualified names come from the sounds namespace. The others keep their qualifier, as some
    // names, such as Fall, occur in two namespaces. ResultStar is listed once for each index from
    // 0 to 2, so its variants must differ from each other too.
    return {ButtonClick(),
            SwitchFlip(),
            PopUpOpen(),
            TitleChime(),
            CrystalsScatter(),
            CrystalsFly(),
            MissionsDealt(),
            PrizeStamp(),
            GrandPrize(),
            GoodMorning(),
            ShopPay(),
            ShopTab(),
            ShopWear(),
            ShopWearExclusive(),
            ShopNotch(),
            ShopReveal(),
            chest_clips::Key(),
            chest_clips::Open(),
            chest_clips::Fall(),
            chest_clips::Flash(),
            chest_clips::ShowPanel(),
            chest_clips::ShowSmallChest(),
            result_clips::ProgressStar(),
            result_clips::ResultStar(0),
            result_clips::ResultStar(1),
            result_clips::ResultStar(2),
            result_clips::PartyPopper(),
            result_clips::Heartbeat(),
            result_clips::HeartBreak(),
            result_clips::Tick(),
            result_clips::Swish(),
            launch_sounds::Ready(),
            launch_sounds::Magnet(),
            launch_sounds::Hurl(),
            launch_sounds::LiftOff(),
            launch_sounds::Ring(),
            launch_sounds::Crash(),
            launch_sounds::DrumBeat(),
            plunge::Splash(),
            plunge::Boing(),
            plunge::Fall(),
            fairground::Fanfare()};
}

TEST(Sounds, EachAroundTheLevelIsItsOwnAndIsHeardWithoutClickOrClipping) {
    // Constructed before the clips are made and destroyed after the check has ended.
    TestEngine engine;
    ExpectDistinctAndClean(ClipsAroundTheLevel());
}

}  // namespace
}  // namespace bv
