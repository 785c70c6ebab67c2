/*
 * Drives a small catalogue through its public calls and checks what is owned, what is worn and
 * what the next item of a group costs. The fixture builds the catalogue on an inactive object, so
 * each test chooses when it opens and can set preferences first. Opening stores the starting state
 * and announces the worn products through SelectedEvent. Later purchases and changes of wear go to
 * the preferences, from which a second opening takes them up again.
 */
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "progression/catalogue/products_container.h"
#include "progression/catalogue/shop_wrapper.h"
#include "support/test_game.h"

namespace bv {
namespace {

/// Hats 1 and 2 in the group "hats", blades 7 and 8 in "blades". Hat 1 is owned and worn from the start.
class Catalogue : public testing::Test {
protected:
    Catalogue() {
        for (const int id : {1, 2, 7, 8}) {
            auto product =
                std::make_shared<Product>(Product{id, id < 7 ? "hat" : "blade", id < 7 ? "hats" : "blades"});
            product->SelectedEvent.Add([this, id] { selected.push_back(id); });
            catalogue._products.push_back(product);
        }
        // The flags and costs below are set by index, so the lists must be built from the products
        // first. Product 0 is hat 1; group 0 is "hats" and group 1 is "blades".
        catalogue.RebuildLists();
        catalogue._pruductIsBought[0] = catalogue._pruductIsActive[0] = true;
        catalogue._groupStartCost = {100, 0};
        catalogue._groupCostStep = {50, 0};
        catalogue._groupMaxCost = {220, 0};
        // Blades take their prices from this list, one entry for each step, instead of from the
        // start cost, step and maximum that hats use.
        object.Add<ProductCostController>().costs = {0, 500, 1000};
        catalogue._groupCostController[1] = object;
    }

    // Switching off first makes the switching on a real change, so a catalogue that is already
    // open goes through its opening again.
    void Open() { object.SetActive(false).SetActive(true); }

    // Reads the price before each acquisition, so entry i is the price after i of them. Acquiring
    // the same id again still moves the price on.
    std::vector<int> NextPrices(const std::string& group, int id, int count) {
        std::vector<int> prices;
        for (int i = 0; i < count; ++i) {
            prices.push_back(catalogue.GetCost(group));
            catalogue.SetBoughtProduct(group, id, 1);
        }
        return prices;
    }

    TestPlatform game;
    Object& object = game.AddRoot("Catalogue").SetActive(false);
    ProductsContainer& catalogue = object.Add<ProductsContainer>();
    std::vector<int> selected;
};

TEST_F(Catalogue, StoresTheStartingWardrobeOnceAndPutsOnWhatIsWornEveryTime) {
    Open();
    const Preferences::Values expected{{"hats1Bought", 1},    {"hats2Bought", 0},        {"blades7Bought", 0},
                                       {"blades8Bought", 0},  {"hat1Active", 1},         {"hatsCostStep", 0},
                                       {"bladesCostStep", 0}, {"FirstTimeShopOpened", 0}};
    // The fallback of -1 tells a key that was never stored from one stored as 0.
    for (const auto& [key, value] : expected) EXPECT_EQ(Prefs().GetInt(key, -1), std::get<int>(value)) << key;

    catalogue.SetBoughtProduct("hats", 2, 1);
    catalogue.SetActiveProduct("hat", 2);
    catalogue.SetActiveProduct("blade", 8);  // worn counts, owned or not
    EXPECT_EQ(selected, std::vector{1});

    catalogue.RebuildLists();  // as when the scene is built again
    Open();
    // The second opening adds 2 and 8, in product order. Hat 1 is not announced again because hat
    // 2 has taken its slot.
    EXPECT_EQ(selected, (std::vector{1, 2, 8}));
    EXPECT_TRUE(catalogue.IsProductAvailable("hats", 2));
    EXPECT_EQ(ShopWrapper::GetCostStep("hats"), 1);
}

TEST_F(Catalogue, EveryAcquisitionRaisesItsGroupsPriceUpToTheLast) {
    Open();
    // Hats go 100, 150, 200, and then 250 is cut to the maximum of 220. Blades stay at the last
    // entry of their list.
    EXPECT_EQ(NextPrices("hats", 2, 5), (std::vector{100, 150, 200, 220, 220}));
    EXPECT_EQ(NextPrices("blades", 7, 4), (std::vector{0, 500, 1000, 1000}));

    // At this count 50 for each step no longer fits in 32 bits, and one more acquisition must not
    // wrap the count. A negative count gives the first price.
    ShopWrapper::SetGroupCostStep("hats", INT32_MAX);
    EXPECT_EQ(NextPrices("hats", 2, 2), (std::vector{220, 220}));
    ShopWrapper::SetGroupCostStep("blades", -4);
    EXPECT_EQ(catalogue.GetCost("blades"), 0);
}

TEST_F(Catalogue, AGroupAddedAfterTheFirstOpeningHasNoStoredCount) {
    ShopWrapper::SetFirstTimeShopOpened();
    Open();
    // After one acquisition both groups cost what step 2 gives: 100 + 2 * 50 = 200, and the third
    // entry, 1000.
    EXPECT_EQ(NextPrices("hats", 2, 2), (std::vector{100, 200}));
    EXPECT_EQ(NextPrices("blades", 7, 2), (std::vector{500, 1000}));
}

TEST_F(Catalogue, ASlotHoldsOneProductAndLeavesOtherSlotsAlone) {
    Open();
    catalogue.SetActiveProduct("blade", 8);
    catalogue.SetActiveProduct("blade", 7);
    EXPECT_TRUE(catalogue.IsProductActive("blade", 7));
    EXPECT_FALSE(catalogue.IsProductActive("blade", 8));

    // Naming the worn blade leaves it on, while naming the other one empties the slot.
    catalogue.SetDisactiveProduct("blade", 7);
    EXPECT_TRUE(catalogue.IsProductActive("blade", 7));
    catalogue.SetDisactiveProduct("blade", 8);
    EXPECT_FALSE(catalogue.IsProductActive("blade", 7));
    EXPECT_FALSE(catalogue.IsProductActive("blade", 8));
    EXPECT_TRUE(catalogue.IsProductActive("hat", 1));
}

TEST_F(Catalogue, WhatItDoesNotKnowChangesNothing) {
    Open();
    const Preferences::Values before = Prefs().All();
    catalogue.SetBoughtProduct("shoes", 2, 1);
    catalogue.SetBoughtProduct("hats", 99, 1);
    catalogue.SetActiveProduct("shoe", 2);
    EXPECT_EQ(Prefs().All(), before);
    EXPECT_EQ(catalogue.GetCost("shoes"), 0);

    auto& title = object.AddChild("Title").SetActive(false).Add<Label>();
    title.text = "HATS";
    catalogue._groupTitles[0] = title;
    EXPECT_EQ(catalogue.GetGroupTitle("hats"), "HATS");
    for (const char* group : {"blades", "shoes"}) EXPECT_EQ(catalogue.GetGroupTitle(group), "Unknown group");
}

TEST_F(Catalogue, AuthoringFindsARepeatedIdAndCanTakeEverythingAway) {
    Open();
    EXPECT_FALSE(catalogue.AreProductsWithSameId());
    // Id 7 is already a blade. Ids must differ across the whole catalogue, whatever the slot or
    // group.
    catalogue._products.push_back(std::make_shared<Product>(Product{7, "cape", "capes"}));
    EXPECT_TRUE(catalogue.AreProductsWithSameId());

    catalogue.UpdateGroups();
    EXPECT_EQ(catalogue.GroupId(), (std::vector<std::string>{"hats", "blades", "capes"}));
    EXPECT_FALSE(catalogue.IsProductAvailable("hats", 1));
    EXPECT_FALSE(catalogue.IsProductActive("hat", 1));
}

}  // namespace
}  // namespace bv
