/*
 * Plays the shops by taps and checks what is left in the scene and the preferences. One test
 * equips the same blade twice and looks for leftovers; the other taps at random and compares
 * balance and purchases around each engine tick.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "playtest/sight.h"
#include "progression/catalogue/shop_wrapper.h"
#include "progression/shopper.h"

namespace bv {
namespace {

TEST(Storage, ChoosingABladeEquipsItAndNothingPilesUp) {
    Shopper player({});
    ShopWrapper::SetPurchaseStatus("blade-common", 3, 1);
    const auto models = [] { return Seen("ShopScreenStorage").GetAllInChildren<MeshRenderer>().size(); };
    player.Play("tap Button_ShopStorage\nwait 0.5\nuntil !Stored2/Picture/Button_Choose 0");
    const std::size_t atFirst = models();
    player.Play(
        "tap Stored3/Picture/Button_Choose\ntap ShopScreenStorage/Button_Close\n"
        "tap Button_ShopStorage\nwait 0.1\ntap Stored3/Picture/Button_Choose");
    EXPECT_EQ(Marked("blade-default", 1, 13, "Active"), std::vector{3});
    EXPECT_EQ(Seen("Stored3/Picture").Get<Image>()->sprite, "cell_worn");
    EXPECT_EQ(Seen("Stored1/Picture").Get<Image>()->sprite, "cell_owned");
    // The blade was chosen, the screen closed and reopened, and the blade chosen again. A model
    // left over from any of these steps would raise the count above the first one.
    EXPECT_EQ(models(), atFirst);
}

TEST(Shops, RandomTapsWithAFullPurseNeverPayWithoutAnItem) {
    for (const Shop shop : {Shop::Characters, Shop::Shelves}) {
        Shopper player({{"Currency", 5000}}, shop);
        RandomSource random(7);
        const auto owned = [] {
            return std::ranges::count_if(Prefs().All(), [](const auto& entry) {
                return entry.first.ends_with("Bought") && entry.second == Preferences::Value(1);
            });
        };
        // This ticker has to advance the engine itself, between its two readings. A fall in the
        // balance passes only if the same tick adds exactly one bought item, while a rise or no
        // change passes regardless.
        player.session.ticker = [&] {
            const int balance = Balance();
            const auto items = owned();
            Engine::Current().Tick();
            EXPECT_TRUE(Balance() >= balance || owned() == items + 1);
        };
        for (int i = 0; i < 300; ++i) {
            std::vector<Ref<Object>> buttons = sight::Buttons();
            std::erase_if(buttons, [](const Ref<Object>& button) {
                const std::string path = button->Path();
                return path.find("Shop") == path.npos && path.find("AdCard") == path.npos;
            });
            if (!buttons.empty()) player.session.Tap(*random.Pick(buttons));
            player.session.Tick(random.Chance(0.1f) ? 200 : random.Range(0, 20));
        }
        // A balance below the 5000 it began with shows that the taps did buy something, so the
        // check in the ticker has been put to use.
        EXPECT_THAT(Balance(), testing::AllOf(testing::Ge(0), testing::Lt(5000)));
        // The ticker refers to owned, which is destroyed before player, so it must be gone by the
        // end of this block.
        player.session.ticker = nullptr;
    }
}

}  // namespace
}  // namespace bv
