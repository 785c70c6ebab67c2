/*
 * Plays the character shop as a player would, with scripts of taps, waits and video results, and
 * then reads the screen, the balance, the preferences and the analytics. An unlock is paid for
 * with crystals or a video, the item is recorded, and the hero puts it on while the cells run
 * their show. The tests cut into that path at different moments: in mid-show, across a scene
 * change, without a network and with nothing left to win.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/device/device.h"
#include "playtest/sight.h"
#include "progression/catalogue/shop_wrapper.h"
#include "progression/character_shop/hero_skin.h"
#include "progression/character_shop/store_cells.h"
#include "progression/character_shop/store_effects.h"
#include "progression/shopper.h"

namespace bv {
namespace {

using testing::HasSubstr;

TEST(CharacterShop, CrystalsBuyOneRandomItemAndTheHeroPutsItOn) {
    Shopper player({{"Currency", 640}});
    player.OpenShop();
    EXPECT_EQ(TextOf("ProductCountText"), "240");
    player.Play("tap UnlockButtonForDiamonds");
    // The tabs cannot be tapped while the unlock runs, so the wait that follows has to outlast it.
    EXPECT_FALSE(Tappable("Tab_head"));
    player.Play("wait 1.6");

    ASSERT_EQ(OwnedHats().size(), 2u);
    // One hat is owned from the start, so the second in the list is the one just won.
    const int won = OwnedHats()[1];
    EXPECT_EQ(HatOn("PlayerSkin"), won);
    EXPECT_EQ(HatOn("Turntable/PlayerSkin(Clone)"), won);
    EXPECT_EQ(TextOf("ProductCountText"), "500");
    EXPECT_THAT(player.Analytics(),
                HasSubstr(R"({"item":"store-hat - )" + std::to_string(won) + R"(","price":240,"type":"crystal"})"));

    // 400 are too few for the next, until a video has paid 100.
    player.Play("tap UnlockButtonForDiamonds\nexpect Currency == 400\ntap Button_GetCrystals\nad reward\nwait 1.5");
    EXPECT_EQ(TextOf("Text_UnlockRandom"), "+150");
    EXPECT_THAT(player.Analytics(), HasSubstr(R"("More Crystals Received","params":{"amount":100})"));
    // The 400 left and the 100 from the video make exactly the price of 500, so a balance equal to
    // the price is enough.
    player.Play("tap UnlockButtonForDiamonds\nwait 1.6\nexpect Currency == 0");
    EXPECT_EQ(FindByTag("GlobalDiamonds")->Get<TextGraphic>()->text, "0");
}

TEST(CharacterShop, ShuttingItInMidUnlockKeepsTheItemAndLeavesItUsable) {
    Shopper player({{"Currency", 1500}});
    player.OpenShop();
    player.Play("tap UnlockButtonForDiamonds\nwait 0.3");
    player.ShutShop();
    // The price of 240 is taken and the hat is owned 0.3 seconds into the show, so shutting the
    // shop can neither undo the purchase nor avoid paying.
    EXPECT_EQ(Balance(), 1260);
    EXPECT_EQ(OwnedHats().size(), 2u);

    player.OpenShop();
    // Cells cut off in mid-show must come back at rest: no turn left over, no reel showing, and
    // their availability matching the catalogue.
    for (const auto& cell : FindAllByType<ProductModelMonoBehaviour>()) {
        EXPECT_EQ(cell->ProductAvailable(), cell->GetAvailableProduct());
        EXPECT_TRUE(Near(cell->Owner().LocalRotation(), Quat()));
        EXPECT_FALSE(cell->Owner().FindChild("Reel")->ActiveSelf());
    }
    // Nor does an unlock lose its end to the cells' entrance.
    player.Play("tap Tab_head\ntap UnlockButtonForDiamonds\nwait 1.6\ntap Tab_hat");
    // The first head cost 1150 of the remaining 1260. It also took the slot from head 200, which
    // is no longer worn.
    EXPECT_EQ(Balance(), 110);
    EXPECT_EQ(Prefs().GetInt("head200Active"), 0);
}

TEST(CharacterShop, TheThirdVideoUnlockStartsACooldownThatOutlastsTheScene) {
    // A stored time that cannot be read must not block the button, as the first tap below shows.
    Shopper player({{"LastUnlockRewardProductData", std::string("not a time")}});
    player.OpenShop();
    // A video that is closed early gives nothing, and does not count towards the three.
    player.Play("tap UnlockButtonForReward\nad close\nwait 2");
    EXPECT_EQ(OwnedHats().size(), 1u);
    for (int i = 0; i < 3; ++i) player.Play("tap UnlockButtonForReward\nad reward\nwait 2");
    EXPECT_EQ(OwnedHats().size(), 4u);
    EXPECT_EQ(Balance(), 0);
    EXPECT_THAT(player.Analytics(), HasSubstr(R"("price":650,"type":"reward"})"));

    // Loading the scene anew destroys the shop, so the remaining time has to come from what was
    // stored.
    Use<Scenes>().Load("SampleScene");
    player.Play("wait 0.1\nbot start\nwait 1");
    player.OpenShop();
    EXPECT_FALSE(Tappable("UnlockButtonForReward"));
    EXPECT_THAT(TextOf("UnlockButtonForReward/Timer"), testing::StartsWith("00:04:"));
    // The clock jumps past the end of the cooldown, which also sets the count of video unlocks
    // back to 0.
    player.Play("clock +0.09\nwait 0.1\nexpect NumberRewardProductUnlock == 0");
    EXPECT_TRUE(Tappable("UnlockButtonForReward"));
}

TEST(CharacterShop, ADragTurnsTheHeroWithTheFinger) {
    Shopper player({});
    player.OpenShop();
    player.Play("down 0.3 0.3\nmove 0.4 0.3\nwait 0.05\nmove 0.9 0.3\nwait 0.05\nup");
    // Two moves turn him by two equal steps, however long they are.
    EXPECT_NEAR(ToEuler(Seen("CharacterView/Centre/Tilted/Turntable").LocalRotation()).y, 360 - 14, 0.01f);
}

TEST(CharacterShop, NoVideoIsOfferedForAnEmptyShelf) {
    Shopper player({});
    // Ids 100 to 108 are the whole shelf of hats. The shelf of heads still has something to win,
    // so its button stays usable.
    for (int id = 100; id < 109; ++id) ShopWrapper::SetPurchaseStatus("store-hat", id, 1);
    player.OpenShop();
    EXPECT_FALSE(Tappable("UnlockButtonForReward"));
    player.Play("tap Tab_head\nwait 0.1");
    EXPECT_TRUE(Tappable("UnlockButtonForReward"));
}

TEST(CharacterShop, ThreeVideosEarnAnExclusiveSkinThatACommonShelfTakesOff) {
    Shopper player({{"LastShopShelfIndex", 3}, {"Level", 4}});
    player.OpenShop();
    // The buttons go on watching the network after their shelf has been away.
    player.Play("tap Tab_hat\ntap Tab_crown\nwait 1");
    FindByType<ScrollData>()->CenterToItem(
        Seen("Exclusive-416").Get<ProductModelMonoBehaviour>()->NormalizePosition());
    // The network comes back in the second pass, and must stay on for the videos below. The wait
    // gives the buttons time to notice each change.
    for (const bool online : {false, true}) {
        Use<Device>().SetInternetReachable(online);
        player.Play("wait 1.1");
        EXPECT_EQ(Tappable("Exclusive-416/RewardUnlockButton"), online);
    }
    // The count is read before each video, so "3/3" is never expected: the third video unlocks the
    // skin and the button goes.
    for (const std::string count : {"0/3", "1/3", "2/3"}) {
        EXPECT_EQ(TextOf("Exclusive-416/RewardUnlockButton/Count"), count);
        player.Play("expect skin416Active != 1\ntap Exclusive-416/RewardUnlockButton\nad reward\nwait 2");
    }
    player.Play(
        "expect skin416Active == 1\nexpect CurrentPlayerSkinType == 1\nexpect ExclusiveSkinVideos416 == 0\n"
        "until !Exclusive-416/RewardUnlockButton 0");
    EXPECT_THAT(player.Analytics(), HasSubstr(R"({"step":3,"item":"416"})"));
    EXPECT_THAT(player.Analytics(), HasSubstr(R"("New Item Applied","params":{"level":4,"item":"416"})"));
    // Opening a common shelf is enough to take the exclusive skin off and set the skin type back
    // to 0. Nothing has to be picked there.
    player.Play("tap Tab_body\nexpect skin416Active == 0\nexpect CurrentPlayerSkinType == 0");
}

TEST(SkinType, NamesTheSlotsOfTheHeroOnly) {
    EXPECT_EQ(SkinTypeExtensions::ToSkinType("skin"), "VIP");
    // A slot that is not the hero's throws instead of giving some default name.
    EXPECT_THROW(SkinTypeExtensions::ToSkinType("blade-default"), std::invalid_argument);
}

}  // namespace
}  // namespace bv
