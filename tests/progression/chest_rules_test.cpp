/*
 * Checks the rules behind chest prizes and the VIP reward set on small hand-made catalogues,
 * without running the whole game. Where the outcome is random, the draw is repeated: often enough
 * to meet every possible item, or to compare the counts with the configured odds. Ownership goes
 * through the catalogue, so a granted prize changes what the next choice may return.
 */
#include <numeric>
#include <set>

#include <gmock/gmock.h>

#include "engine/ui/label.h"
#include "progression/chests/chest_prize.h"
#include "progression/chests/prize_logic.h"
#include "progression/vip/vip_reward_set.h"
#include "progression/vip/vip_screen.h"
#include "support/test_game.h"

namespace bv {
namespace {

/// An inactive catalogue of those ids and groups, where every unlock costs 10 more than the last.
ProductsContainer& AddCatalogue(TestEngine& game, const std::vector<std::pair<int, std::string>>& items) {
    auto& catalogue =
        game.AddRoot("Catalogue").SetTag(ProductsContainer::kTag).SetActive(false).Add<ProductsContainer>();
    for (const auto& [id, group] : items) {
        catalogue._products.push_back(std::make_shared<Product>(Product{id, "hat", group}));
    }
    catalogue.RebuildLists();
    // These lists have one entry for each group only after RebuildLists, so they are filled last.
    std::ranges::fill(catalogue._groupStartCost, 100);
    std::ranges::fill(catalogue._groupCostStep, 10);
    std::ranges::fill(catalogue._groupMaxCost, 1000);
    return catalogue;
}

TEST(ChestPrize, IsTheFirstFixedOneOrComesFromTheFirstGroupWithAnythingLeft) {
    struct Case {
        bool useGroup;
        std::set<int> owned, possible;  // 0 stands for no item
    };
    // The fixed prizes are 5 and then 1, and the groups are "b" and then "a". With 5 and 1 owned
    // the choice is 3 or 4 from "b", and once those are gone it is 2 from "a". Item 6 is in
    // neither group, so it appears only when groups are not used and the whole catalogue is open.
    for (const auto& [useGroup, owned, possible] : {Case{true, {}, {5}},
                                                    {true, {5}, {1}},
                                                    {true, {5, 1}, {3, 4}},
                                                    {true, {5, 1, 3, 4}, {2}},
                                                    {true, {5, 1, 2, 3, 4}, {0}},
                                                    {false, {5, 1, 3}, {2, 4, 6}},
                                                    {false, {1, 2, 3, 4, 5, 6}, {0}}}) {
        TestPlatform game;
        auto& catalogue = AddCatalogue(game, {{1, "a"}, {2, "a"}, {3, "b"}, {4, "b"}, {5, "c"}, {6, "c"}});
        const auto& products = catalogue.Products();
        // Ids run from 1 without a gap, so the product of an id is at id - 1.
        for (const int id : owned) GrantPrize(*products[id - 1], catalogue);
        const ChestPrizeChoice choice{{products[4], products[0]}, useGroup, {"b", "a"}};

        std::set<int> chosen;
        // With three equally likely items, 60 draws miss one of them less than once in a billion
        // runs.
        for (int i = 0; i < 60; ++i) {
            const ProductRef prize = choice.ChoosePrize(catalogue);
            chosen.insert(prize ? prize->Id() : 0);
        }
        EXPECT_EQ(chosen, possible) << testing::PrintToString(owned);
    }
}

TEST(ChestRoomDraw, ThreeKeysReachTheFirstRoomsPrizeAndLaterOnesFollowTheOdds) {
    TestEngine game;
    auto& odds = game.AddRoot("Room").SetActive(false).Add<ChestRoomPrizeLogicMono>();
    // The chances are cumulative: 50, then 80 - 50 = 30, and the remaining 20 for the last three
    // chests. Room 0 ignores them and keeps the prize within the first three.
    odds.firstChance = 50;
    odds.secondChance = 80;
    ChestRoomPrizeLogicImpl draw(odds);

    for (const auto& [room, shares] : {std::pair{0, std::array{100, 0, 0}}, {1, {50, 30, 20}}}) {
        std::array<int, 9> prizes{};
        for (int i = 0; i < 3000; ++i) {
            draw.SetPrizeChest(room);
            // Asked nine times for each room, once for each chest in the order of opening. The
            // total of 3000 below means one prize a room on average.
            for (int& count : prizes) count += draw.IsPrize();
        }
        EXPECT_EQ(std::accumulate(prizes.begin(), prizes.end(), 0), 3000);
        // A share of 50 over three chests and 3000 rooms is 500 each, give or take 125. A share of
        // 0 allows no prize at all.
        for (int i = 0; i < 9; ++i) EXPECT_NEAR(prizes[i], shares[i / 3] * 10, shares[i / 3] * 2.5) << i;
    }
}

TEST(VipRewardSet, IsOwnedAfterTheFirstOpeningAndRaisesNoPrice) {
    TestPlatform game;
    // The ids lie on both sides of the limits: 400, 414, 500 and 514 are given, while 399, 415 and
    // 515 are not.
    auto& catalogue =
        AddCatalogue(game, {{399, "a"}, {400, "a"}, {414, "a"}, {415, "a"}, {500, "b"}, {514, "b"}, {515, "b"}});
    auto& set = catalogue.Owner().Add<VipRewardSet>();
    catalogue.Owner().SetActive(true);
    game.Tick();
    // Asks again after the opening has already given the set. Two ordinary unlocks would have
    // raised each group from 100 to 120.
    set.GetReward();

    std::vector<int> owned;
    for (const ProductRef& product : catalogue.Products()) {
        if (catalogue.IsProductAvailable(*product)) owned.push_back(product->Id());
    }
    EXPECT_THAT(owned, testing::ElementsAre(400, 414, 500, 514));
    EXPECT_EQ(catalogue.GetCost("a"), 100);
    EXPECT_EQ(catalogue.GetCost("b"), 100);
}

TEST(VipScreenTextPrize, GetsItsNumberOnce) {
    TestEngine game;
    Object& object = game.AddRoot("Prize");
    object.Add<Label>().text = "crystals";
    object.Add<VipScreenTextPrize>();
    // The second switching on would put the number in front of the text again if it were not kept
    // to once.
    object.SetActive(false).SetActive(true);
    EXPECT_EQ(object.Get<Label>()->text, "100 000 crystals");
}

}  // namespace
}  // namespace bv
