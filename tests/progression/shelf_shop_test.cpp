/*
 * Plays the hat shop through Shopper, which starts a session with given preferences and opens and
 * shuts the shop. The tests follow a random draw from the tap to the charge, the turning of pages,
 * and what choosing a hat does to a worn skin. Results are read from labels, buttons, preferences
 * and analytics.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "progression/shelf_shop/shop_pager.h"
#include "progression/shopper.h"

namespace bv {
namespace {

using testing::HasSubstr;

TEST(ShelfShop, ADrawChargesTheShownPriceOnceAndTheShelfSellsOut) {
    Shopper player({{"Currency", 7190}}, Shop::Shelves);
    player.OpenShop();
    EXPECT_EQ(TextOf("Text_Cost"), "240");
    // Product101 is not owned yet, so tapping it leaves hat 100 on.
    player.Play("tap Product101\nexpect hat100Active == 1\ntap Button_UnlockRandom");
    EXPECT_FALSE(Tappable("ShopScreen/Panel/Button_Close"));
    // A reward in mid-draw must not switch the button on again.
    player.Play("tap Button_GetCrystals\nad reward\nwait 0.1\nexpect Currency == 7290");
    EXPECT_FALSE(Tappable("Button_UnlockRandom"));
    // The price is taken when the draw ends, not at the tap: 7190 + 100 from the video - 240 =
    // 7050.
    player.Play("wait 1.3\nexpect Currency == 7050");
    const int won = OwnedHats().at(1);
    EXPECT_EQ(HatOn("PlayerSkin"), won);
    EXPECT_THAT(player.Analytics(),
                HasSubstr(R"({"item":"store-hat-)" + std::to_string(won) + R"(","price":240})"));

    // Seven more draws empty the shelf and cost 6950 together, taking 7050 down to 100. At 240
    // each they would cost 1680, so the price has to rise on the way.
    for (int i = 0; i < 7; ++i) {
        const int before = Balance();
        player.Play("tap Button_UnlockRandom");
        while (Balance() == before) {
            ASSERT_FALSE(Tappable("ShopScreen/Panel/Button_Close"));
            player.session.Tick();
        }
    }
    EXPECT_EQ(Balance(), 100);
    EXPECT_EQ(TextOf("Text_Cost"), "-");
    EXPECT_FALSE(Tappable("Button_UnlockRandom"));
    player.Play("wait 1.1\ntap Product103\nexpect hat103Active == 1\ntap ShopScreen/Panel/Button_Close");
}

TEST(ShelfShop, ADrawCutShortCostsNothing) {
    Shopper player({{"Currency", 300}}, Shop::Shelves);
    player.OpenShop();
    // The shop is shut before the draw ends, so nothing is charged and no hat is given. The lock
    // on the buttons must not outlast the draw, which the reopening checks.
    player.Play("tap Button_UnlockRandom\nwait 0.3");
    player.ShutShop();
    player.Play("wait 2\nexpect Currency == 300");
    EXPECT_EQ(OwnedHats().size(), 1u);
    player.OpenShop();
    EXPECT_TRUE(Tappable("ShopScreen/Panel/Button_Close"));
    EXPECT_TRUE(Tappable("Button_UnlockRandom"));
}

TEST(ShelfShop, ASwipeTurnsOnePageAtMost) {
    Shopper player({}, Shop::Shelves);
    player.OpenShop();
    const auto pager = FindByType<ShopScrolling>();
    EXPECT_EQ(pager->Shelves().size(), 10u);
    EXPECT_EQ(Seen("PageMarks").ChildCount(), 10);
    struct Case {
        float from, to;
        int page;
        const char* title;
    };
    // Each case starts from the page the last one left. Swiping back from page 0 leads nowhere, a
    // drag of 0.05 is too short to turn a page, and one of 0.9 still turns just one.
    for (const auto& [from, to, page, title] : {Case{0.2f, 0.8f, 0, "HATS"},
                                                {0.5f, 0.45f, 0, "HATS"},
                                                {0.95f, 0.05f, 1, "FACES"},
                                                {0.6f, 0.4f, 2, "OUTFITS"},
                                                {0.4f, 0.6f, 1, "FACES"}}) {
        player.Swipe(from, to);
        EXPECT_EQ(pager->SelectedPanID(), page) << from << " to " << to;
        EXPECT_EQ(TextOf("GroupTitle"), title);
        EXPECT_NEAR(pager->Shelves()[page]->Position().x, 0, 1);
    }
    player.Play("tap ShopScreen/Panel/Button_Close\nwait 0.5");
    player.OpenShop();
    EXPECT_EQ(pager->SelectedPanID(), 0);
    EXPECT_EQ(TextOf("GroupTitle"), "HATS");
}

TEST(ShelfShop, AHatTakesOffAnExclusiveSkinForGood) {
    Shopper player({{"skin410Active", 1}}, Shop::Shelves);
    player.OpenShop();
    // The tap must clear both the skin's own flag and the saved skin type.
    player.Play(
        "expect CurrentPlayerSkinType == 1\ntap Product100\n"
        "expect skin410Active == 0\nexpect CurrentPlayerSkinType == 0");
}

TEST(ShelfShop, EveryPagesLabelsFitInEveryLanguage) {
    for (const char* language : {"English", "Russian", "Spanish", "German", "French", "Italian", "Portuguese",
                                 "ChineseSimplified", "Japanese", "Korean", "Thai"}) {
        SCOPED_TRACE(language);
        Shopper player({}, Shop::Shelves, language);
        player.OpenShop();
        for (int page = 0; page < 10; ++page) {
            player.Play("labels");
            player.Swipe(0.7f, 0.3f);
        }
    }
}

}  // namespace
}  // namespace bv
