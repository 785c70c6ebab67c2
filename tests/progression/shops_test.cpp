#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/scenes/screen_scene.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "platform/device/device.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/sight.h"
#include "progression/catalogue/shop_wrapper.h"
#include "progression/character_shop/hero_skin.h"
#include "progression/character_shop/store_cells.h"
#include "progression/character_shop/store_effects.h"
#include "progression/shelf_shop/shop_pager.h"
#include "screens/framework/screens_manager.h"
#include "support/test_game.h"

namespace bv {
namespace {

using testing::HasSubstr;
using Shop = ScreenOptions::Shop;

/// The real game at its start screen, played by taps.
class Shopper : TempDirectory {
public:
    explicit Shopper(Preferences::Values preferences, Shop shop = Shop::Characters,
                     std::string language = "English")
        : session(Options(std::move(preferences), std::move(language))) {
        Use<Scenes>().Define("ScreenScene", [shop](Scene& scene) { BuildScreenScene(scene, {.shop = shop}); });
        Play("bot start\nwait 1");
    }

    void Play(std::string_view script) { RunScript(session, script); }
    void OpenShop() { Play("tap Button_Shop\nwait 1.2"); }
    /// As the game does when it shows another screen.
    void ShutShop() {
        FindByType<MorvenexScreensManager>()->HideShopScreen();
        Play("until !ShopScreen");
    }
    void Swipe(float from, float to) {
        session.Down({from, 0.62f});
        for (int i = 1; i <= 8; ++i) {
            session.Tick();
            session.Move({Lerp(from, to, i / 8.f), 0.62f});
        }
        Play("wait 0.1\nup\nwait 0.8");
    }

    std::string Analytics() const { return FileText("analytics.jsonl"); }
    ~Shopper() { EXPECT_THAT(session.Errors(), testing::IsEmpty()); }

    Session session;

private:
    SessionOptions Options(Preferences::Values preferences, std::string language) const {
        SessionOptions options{.preferences = std::move(preferences)};
        options.preferences["GDPRSigned"] = 1;
        options.game.platform.language = std::move(language);
        options.game.platform.dataDirectory = File();
        return options;
    }
};

Object& Seen(const std::string& name) {
    return *sight::FindActive(name).at(0);
}

std::string TextOf(const std::string& name) {
    return Seen(name).Get<TextGraphic>()->text;
}

bool Tappable(const std::string& name) {
    return !sight::WhyNotTappable(Seen(name));
}

int Balance() {
    return Prefs().GetInt("Currency");
}

/// The ids from the first on, of that many, whose key is set.
std::vector<int> Marked(const std::string& prefix, int first, int count, const std::string& suffix) {
    std::vector<int> ids;
    for (int id = first; id < first + count; ++id) {
        if (Prefs().GetInt(prefix + std::to_string(id) + suffix)) ids.push_back(id);
    }
    return ids;
}

std::vector<int> OwnedHats() {
    return Marked("store-hat", 100, 9, "Bought");
}

int HatOn(const std::string& skin) {
    const auto& hats = Seen(skin).GetInChildren<PlayerSkinController>()->hats;
    return 100 + std::ranges::find_if(hats, [](const auto& hat) { return hat->ActiveSelf(); }) - hats.begin();
}

TEST(CharacterShop, CrystalsBuyOneRandomItemAndTheHeroPutsItOn) {
    Shopper player({{"Currency", 400}});
    player.OpenShop();
    EXPECT_EQ(TextOf("ProductCountText"), "180");
    player.Play("tap UnlockButtonForDiamonds");
    EXPECT_FALSE(Tappable("Tab_head"));
    player.Play("wait 1.6");

    ASSERT_EQ(OwnedHats().size(), 2u);
    const int won = OwnedHats()[1];
    EXPECT_EQ(HatOn("PlayerSkin"), won);
    EXPECT_EQ(HatOn("Turntable/PlayerSkin(Clone)"), won);
    EXPECT_EQ(TextOf("ProductCountText"), "300");
    EXPECT_THAT(player.Analytics(),
                HasSubstr(R"({"item":"store-hat - )" + std::to_string(won) + R"(","price":180,"type":"crystal"})"));

    // 220 are too few for the next, until a video has paid 100.
    player.Play("tap UnlockButtonForDiamonds\nexpect Currency == 220\ntap Button_GetCrystals\nad reward\nwait 1.5");
    EXPECT_EQ(TextOf("Text_UnlockRandom"), "+150");
    EXPECT_THAT(player.Analytics(), HasSubstr(R"("More Crystals Received","params":{"amount":100})"));
    player.Play("tap UnlockButtonForDiamonds\nwait 1.6\nexpect Currency == 20");
    EXPECT_EQ(FindByTag("GlobalDiamonds")->Get<TextGraphic>()->text, "20");
}

TEST(CharacterShop, ShuttingItInMidUnlockKeepsTheItemAndLeavesItUsable) {
    Shopper player({{"Currency", 1000}});
    player.OpenShop();
    player.Play("tap UnlockButtonForDiamonds\nwait 0.3");
    player.ShutShop();
    EXPECT_EQ(Balance(), 820);
    EXPECT_EQ(OwnedHats().size(), 2u);

    player.OpenShop();
    for (const auto& cell : FindAllByType<ProductModelMonoBehaviour>()) {
        EXPECT_EQ(cell->ProductAvailable(), cell->GetAvailableProduct());
        EXPECT_TRUE(Near(cell->Owner().LocalRotation(), Quat()));
        EXPECT_FALSE(cell->Owner().FindChild("Reel")->ActiveSelf());
    }
    // Nor does an unlock lose its end to the cells' entrance.
    player.Play("tap Tab_head\ntap UnlockButtonForDiamonds\nwait 1.6\ntap Tab_hat");
    EXPECT_EQ(Balance(), 520);
    EXPECT_EQ(Prefs().GetInt("head200Active"), 0);
}

TEST(CharacterShop, TheThirdVideoUnlockStartsACooldownThatOutlastsTheScene) {
    Shopper player({{"LastUnlockRewardProductData", std::string("not a time")}});
    player.OpenShop();
    player.Play("tap UnlockButtonForReward\nad close\nwait 2");
    EXPECT_EQ(OwnedHats().size(), 1u);
    for (int i = 0; i < 3; ++i) player.Play("tap UnlockButtonForReward\nad reward\nwait 2");
    EXPECT_EQ(OwnedHats().size(), 4u);
    EXPECT_EQ(Balance(), 0);
    EXPECT_THAT(player.Analytics(), HasSubstr(R"("price":350,"type":"reward"})"));

    Use<Scenes>().Load("SampleScene");
    player.Play("wait 0.1\nbot start\nwait 1");
    player.OpenShop();
    EXPECT_FALSE(Tappable("UnlockButtonForReward"));
    EXPECT_THAT(TextOf("UnlockButtonForReward/Timer"), testing::StartsWith("00:04:"));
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
    for (const bool online : {false, true}) {
        Use<Device>().SetInternetReachable(online);
        player.Play("wait 1.1");
        EXPECT_EQ(Tappable("Exclusive-416/RewardUnlockButton"), online);
    }
    for (const std::string count : {"0/3", "1/3", "2/3"}) {
        EXPECT_EQ(TextOf("Exclusive-416/RewardUnlockButton/Count"), count);
        player.Play("expect skin416Active != 1\ntap Exclusive-416/RewardUnlockButton\nad reward\nwait 2");
    }
    player.Play(
        "expect skin416Active == 1\nexpect CurrentPlayerSkinType == 1\nexpect ExclusiveSkinVideos416 == 0\n"
        "until !Exclusive-416/RewardUnlockButton 0");
    EXPECT_THAT(player.Analytics(), HasSubstr(R"({"step":3,"item":"416"})"));
    EXPECT_THAT(player.Analytics(), HasSubstr(R"("New Item Applied","params":{"level":4,"item":"416"})"));
    player.Play("tap Tab_body\nexpect skin416Active == 0\nexpect CurrentPlayerSkinType == 0");
}

TEST(ShelfShop, ADrawChargesTheShownPriceOnceAndTheShelfSellsOut) {
    Shopper player({{"Currency", 3330}}, Shop::Shelves);
    player.OpenShop();
    EXPECT_EQ(TextOf("Text_Cost"), "180");
    player.Play("tap Product101\nexpect hat100Active == 1\ntap Button_UnlockRandom");
    EXPECT_FALSE(Tappable("ShopScreen/Panel/Button_Close"));
    // A reward in mid-draw must not switch the button on again.
    player.Play("tap Button_GetCrystals\nad reward\nwait 0.1\nexpect Currency == 3430");
    EXPECT_FALSE(Tappable("Button_UnlockRandom"));
    player.Play("wait 1.3\nexpect Currency == 3250");
    const int won = OwnedHats().at(1);
    EXPECT_EQ(HatOn("PlayerSkin"), won);
    EXPECT_THAT(player.Analytics(),
                HasSubstr(R"({"item":"store-hat-)" + std::to_string(won) + R"(","price":180})"));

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
    Shopper player({{"Currency", 200}}, Shop::Shelves);
    player.OpenShop();
    player.Play("tap Button_UnlockRandom\nwait 0.3");
    player.ShutShop();
    player.Play("wait 2\nexpect Currency == 200");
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
        EXPECT_THAT(Balance(), testing::AllOf(testing::Ge(0), testing::Lt(5000)));
        player.session.ticker = nullptr;
    }
}

TEST(SkinType, NamesTheSlotsOfTheHeroOnly) {
    EXPECT_EQ(SkinTypeExtensions::ToSkinType("skin"), "VIP");
    EXPECT_THROW(SkinTypeExtensions::ToSkinType("blade-default"), std::invalid_argument);
}

}  // namespace
}  // namespace bv
