/*
 * Plays the shop at the end of level 12 through scripted sessions and checks what it sells, pays,
 * saves and reports. InShop starts a session with the given preferences, takes it into the shop
 * and, when it is destroyed, expects that no errors were logged. The preference LastShopSegment
 * chooses the shop: 1 opens the room of reward cases, while 0 or no value opens the shelves of
 * blades. Outcomes are read from the balance, the blades still unowned, the buttons that can be
 * tapped and the analytics file.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "content/finishes/shop_segments.h"
#include "engine/scene/find.h"
#include "platform/storage/data_directory.h"
#include "playtest/script.h"
#include "playtest/sight.h"
#include "playtest/situation.h"
#include "progression/native_shop/offers.h"
#include "support/test_level.h"

namespace bv {
namespace {

/// The real game, inside the shop of level 12.
class InShop : public Session {
public:
    // The preferences are taken by value, so the comma expression can put Level 12 into them
    // before they are passed on; a Level given by the caller is overwritten.
    explicit InShop(Preferences::Values preferences, Preferences::Values remote = {})
        : Session({.preferences = (preferences["Level"] = 12, preferences), .remote = std::move(remote)}) {
        Play("bot approach\nhold 1\nuntil NativeShopScreen\nwait 3");
    }
    ~InShop() { EXPECT_THAT(Errors(), testing::IsEmpty()); }

    void Play(std::string_view script) { RunScript(*this, script); }
    static const Product& Offered(const std::string& offer) {
        return *FindOn<NativeShopProductPreView>(offer)->CurrentProduct();
    }
    static std::size_t BladesLeft() { return native_shop::Unowned(&Product::_typeId, "blade-default").size(); }
    /// Whether the opened case shows a heap of crystals inside.
    static bool HeapInCase(const std::string& name) {
        return FindByName(name)->FindChild("Holder/Stage/Chest/Treasure")->ActiveSelf();
    }
    static bool CanTap(const std::string& name) {
        const auto found = sight::FindActive(name);
        return !found.empty() && !sight::WhyNotTappable(*found.front());
    }
    /// How many events of that name, with that among their parameters, the product analytics have got.
    static int Sent(const std::string& event, const std::string& parameter = "") {
        std::ifstream file(Use<DataDirectory>().Path() / "analytics.jsonl");
        int count = 0;
        for (std::string line; std::getline(file, line);) {
            const auto has = [&](const std::string& text) { return line.find(text) != line.npos; };
            // A plain text search: the event's name is matched with its quotes, the parameter
            // anywhere in the line. An empty parameter matches any line, and a caller who means a
            // whole value has to pass its quotes too.
            count += has("\"product\"") && has('"' + event + '"') && has(parameter);
        }
        return count;
    }
};

TEST(NativeShop, EachWayToAnOfferGivesItsBladeOnce) {
    struct Case {
        const char* script;
        int balance;
        const char* type;
    };
    // The price is 1300, as 1350 falls to 50, while the video leaves the balance alone. A video
    // closed early gives nothing but keeps the offer open, so the second try still earns the
    // blade.
    for (const auto [script, balance, type] : {
             Case{"tap Offer_1/Button_Buy", 50, "\"crystal\""},
             {"tap Offer_1/Button_Video\nad close\nwait 3\ntap Offer_1/Button_Video\nad reward", 1350,
              "\"reward\""},
         }) {
        InShop shop({{"Currency", 1350}});
        const std::size_t left = shop.BladesLeft();
        EXPECT_FALSE(shop.CanTap("Offer_2/Button_Buy"));
        shop.Play(script);
        shop.Wait(1);
        EXPECT_EQ(Prefs().GetInt("Currency"), balance);
        EXPECT_EQ(shop.BladesLeft(), left - 1);
        EXPECT_TRUE(native_shop::Catalogue().IsProductActive(shop.Offered("Offer_1")));
        // The saved number is one below the product's id.
        EXPECT_EQ(Prefs().GetInt("BladeSet"), shop.Offered("Offer_1").Id() - 1);
        EXPECT_FALSE(shop.CanTap("Offer_1/Button_Buy") || shop.CanTap("Offer_1/Button_Video"));
        EXPECT_GE(shop.Sent("Unlock Clicked", type), 1);
        EXPECT_EQ(shop.Sent("New Item Applied", "13"), 1);
    }
}

TEST(NativeShop, APlayerWhoCannotPayIsOfferedAVideoIfTheSwitchIsOn) {
    InShop shop({{"Currency", 10}}, {{"native_shop_popup_enabled", 1}});
    shop.Play(
        "tap Offer_1/Button_Buy\nwait 0.5\ntap Card/Button_NoThanks\nuntil !RewardWindow\n"
        "tap Offer_3/Button_Buy\nwait 0.5\ntap Card/Button_Claim\nad reward\nuntil !RewardWindow\nexpect Currency "
        "== 10");
    EXPECT_FALSE(native_shop::Catalogue().IsProductAvailable(shop.Offered("Offer_1")));
    EXPECT_TRUE(native_shop::Catalogue().IsProductActive(shop.Offered("Offer_3")));
    EXPECT_EQ(shop.Sent("Native Shop Pop Up Shown"), 2);
    // The pop-up reports "Reward" with a capital, where the video button on the shelf reports
    // "reward", so the search tells them apart.
    EXPECT_EQ(shop.Sent("Unlock Clicked", "\"Reward\""), 1);
}

TEST(NativeShop, LeavingEndsTheLevelOnAThousandAndTheShopsTakeTurns) {
    // Stored 0 opens the shelves and saves 1, and stored 1 opens the cases and saves 0. A value
    // out of range, -7, is treated like 1, so the turns go on from 0.
    for (const auto& [stored, next, opened] : {std::tuple{0, 1, "Native Shop Opened"},
                                               {1, 0, "Native Chest Room Opened"},
                                               {-7, 0, "Native Chest Room Opened"}}) {
        InShop shop({{"LastShopSegment", stored}});
        shop.Play("tap Button_Exit\nuntil FinalScreen\nbot start\nexpect Level == 13\nexpect Currency == 1000");
        EXPECT_EQ(Prefs().GetInt("LastShopSegment"), next);
        EXPECT_EQ(Prefs().GetInt("LastSavedLevelWithShop"), 12);
        EXPECT_EQ(shop.Sent(opened), 1);
        EXPECT_EQ(shop.Sent("Level Finished"), 1);
    }
}

TEST(NativeShop, OnlyTheFirstOpeningOfALevelCounts) {
    InShop shop({});
    // The shop is already open, so this call must neither bring up the cases nor send a second
    // event.
    FindOn<NativeShopMonoBehaviour>("NativeShopScreen")->OpenNativeShop(1);
    shop.Wait(1);
    EXPECT_THAT(sight::FindActive("RewardCases"), testing::IsEmpty());
    EXPECT_EQ(shop.Sent("Native Shop Opened"), 1);
    EXPECT_EQ(shop.Sent("Native Chest Room Opened"), 0);
}

TEST(NativeShop, TheLevelEndsOnlyOnceTheHeroHasRiddenOutHoweverSoonHeLeaves) {
    // The first as soon as the shelves have come up, while he is still being carried in.
    for (const char* stay : {"1", "3.5"}) {
        // InShop would wait three seconds after the screen shows, too long for the early exit
        // tried here. With a plain Session the errors have to be checked by hand at the end.
        Session game({.preferences = {{"Level", 12}}});
        RunScript(game, fmt::format("bot approach\nuntil Button_Exit\nwait {}\ntap Button_Exit", stay));
        ASSERT_TRUE(game.WaitUntil([] { return situation::Showing("FinalScreen"); }, 5)) << stay;
        const float middle = FindByName("MidPointDefaultStore")->Position().x;
        EXPECT_GT(Control::Instance->Owner().Position().x - middle, 30) << stay;
        EXPECT_THAT(game.Errors(), testing::IsEmpty());
    }
}

TEST(NativeShop, TheCasesPayFromTheirTablesAndTheThirdHoldsABlade) {
    InShop shop({{"LastShopSegment", 1}, {"NativeShopRewardTotalPrizesReceivedPrefs", 1}});
    const std::size_t left = shop.BladesLeft();
    // Opening Case_2 uses up the free opening, so Case_1 is left with its video. The blade goes by
    // the order of opening, not by the case's place: Case_3 comes second and pays 200, and Case_1
    // comes third and leaves the balance at 280.
    shop.Play("tap Case_2/Button_Open\nexpect Currency == 80");
    EXPECT_FALSE(shop.CanTap("Case_1/Button_Open"));
    shop.Play(
        "wait 1\ntap Case_3/Button_Video\nad reward\nwait 3\nexpect Currency == 280\n"
        "tap Case_1/Button_Video\nad reward\nwait 1\nexpect Currency == 280\n"
        "expect NativeShopRewardTotalPrizesReceivedPrefs == 2\nexpect NativeShopRewardTotalPrizesReceivedPrefs2 == "
        "1");
    EXPECT_EQ(shop.BladesLeft(), left - 1);
    EXPECT_TRUE(shop.HeapInCase("Case_2") && shop.HeapInCase("Case_3"));
    EXPECT_FALSE(shop.HeapInCase("Case_1")) << "the case with the blade shows crystals";
}

TEST(NativeShop, AnUnfinishedVideoUsesUpItsCase) {
    InShop shop({{"LastShopSegment", 1}});
    // The 60 comes from Case_1. Case_2 adds nothing and cannot be tried again, unlike an offer on
    // the shelves after a closed video.
    shop.Play("tap Case_1/Button_Open\nwait 1\ntap Case_2/Button_Video\nad close\nwait 4\nexpect Currency == 60");
    EXPECT_FALSE(shop.CanTap("Case_2/Button_Video"));
    EXPECT_TRUE(shop.CanTap("Case_3/Button_Video"));
}

TEST(NativeShop, WithEveryBladeOwnedTheBestPrizeIsCrystalsAndOnlyCasesFollow) {
    Preferences::Values preferences{{"LastShopSegment", 1}};
    {
        // This session ends with its scope before the next one begins, and hands on its
        // preferences with the granted blades in them.
        InShop first(preferences);
        for (const ProductRef& blade : native_shop::Unowned(&Product::_typeId, "blade-default"))
            native_shop::Grant(*blade);
        preferences = Prefs().All();
    }
    InShop shop(preferences);
    shop.Play(
        "tap Case_1/Button_Open\nwait 1\ntap Case_2/Button_Video\nad reward\nwait 3\ntap Case_3/Button_Video\n"
        "ad reward\nwait 1\nexpect Currency == 1260");
    EXPECT_TRUE(shop.HeapInCase("Case_3"));
    // Leaving the cases would otherwise save 0; with no blade left to offer it stays at 1, so the
    // cases come again.
    shop.Play("tap Button_Exit\nexpect LastShopSegment == 1");
}

TEST(NativeShop, CatchesTheHeroHoweverHeComes) {
    for (const auto& [length, spin] : {std::pair{36, false}, {69, false}, {69, true}}) {
        TestLevel level({.block = [](Block&) {}, .finish = BladeStoreSegment});
        level.Hold(length);
        level.Tick(10);
        // A second, short hold while he is on his way must not change how he ends up in the shop.
        if (spin) level.Hold(1);
        ASSERT_TRUE(level.WaitUntil([] { return situation::Showing("NativeShopScreen"); }, 4)) << length;
        level.Wait(2.5f);
        EXPECT_LT(Distance(level.Blade().Owner().Position(), FindByName("MidPointDefaultStore")->Position()), 1.5)
            << length;
        EXPECT_EQ(level.Hero().BladeLength(), 16);
        EXPECT_TRUE(level.Hero().Owner().IsWithin(level.Blade().Owner()));
    }
}

}  // namespace
}  // namespace bv
