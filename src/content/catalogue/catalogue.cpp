/*
 * Builds the shop's catalogue on one inactive root object and then switches that object on. The
 * helpers add products, each with an id from its range and a builder for its model; clothes and
 * blades also get a listener on SelectedEvent that puts the item on the hero. Prices and the
 * starting wardrobe are written by index into lists, so they come after RebuildLists, which itself
 * comes after the last product.
 */
#include "content/catalogue/catalogue.h"

#include "content/catalogue/item_models.h"
#include "content/models/blades.h"
#include "content/models/wardrobe/pieces.h"
#include "content/ui/screens/daily_screens.h"
#include "gameplay/player/product_scin.h"
#include "progression/character_shop/hero_skin.h"
#include "progression/vip/vip_reward_set.h"

namespace bv {
namespace {

using namespace items;

/// Three-quarter view, from that many degrees above.
Quat SeenFromAbove(float degrees, float turn = 18) {
    // The right-hand turn acts first, about the item's upright axis, and the tilt follows.
    // Swapped, the item would no longer tip straight toward the viewer.
    return Euler(-degrees, 0, 0) * Euler(0, turn, 0);
}

Product& AddProduct(ProductsContainer& catalogue, const Range& range, int index, Prefab model) {
    // The list holds shared pointers, so this reference stays good while later products are added.
    Product& product = *catalogue._products.emplace_back(std::make_shared<Product>());
    // Index 3 of kHats gives id 103. A piece put in the middle of its list would shift the ids of
    // those behind it, and saves refer to them.
    product._id = range.firstId + index;
    product._typeId = range.type;
    product._groupId = range.group;
    product._3dObject = std::move(model);
    product._3dObjectScale = Vec3(1);
    return product;
}

void AddClothes(ProductsContainer& catalogue, const Range& range, std::span<const Piece> pieces, const Quat& pose,
                void (ScriptableObjectReceiver::*wear)(int)) {
    auto& receiver = catalogue.Owner().GetOrAdd<ScriptableObjectReceiver>();
    for (int i = 0; i < std::ssize(pieces); ++i) {
        // The builder keeps this pointer and calls Shape() when it runs, so the pieces must live
        // as long as the product.
        const Piece* piece = &pieces[i];
        const auto model = [=](Object& object) { AddFittedModel(object, piece->Shape(), pose); };
        // The listener gets the place in the list, not the id: hat 103 passes 3.
        AddProduct(catalogue, range, i, {piece->name, model}).SelectedEvent.Add(receiver, wear, i);
    }
}

void BuildSword(Object& object, int set) {
    const MeshRef& sword = ShortSword(set);
    const Object& model = AddFittedModel(object, sword, Euler(2, 4, 0) * Euler(0, 0, 135));
    // The mesh's lowest point goes through the model's turn and scale and back into the object's
    // space, so the mark stays on the end of the sword whatever the fit.
    object.AddChild("SpawnPoint", object.ToLocal(model.ToWorld({0, sword->bounds.Min().y, 0})));
}

void AddBlades(ProductsContainer& catalogue) {
    auto& receiver = catalogue.Owner().Add<ProductScinSeter>();
    // Runs on through all four ranges while i starts again in each. The first VIP blade has i = 0
    // and set = 5 + 4 + 4 = 13, so its id is 500 and SetScin gets 14.
    int set = 0;
    for (const auto& [range, count] :
         {std::pair{kCommonBlades, 5}, {kRareBlades, 4}, {kEpicBlades, 4}, {kVipBlades, 15}}) {
        for (int i = 0; i < count; ++i, ++set) {
            const auto model = [set](Object& object) { BuildSword(object, set); };
            AddProduct(catalogue, range, i, {BladeName(set), model})
                .SelectedEvent.Add(receiver, &ProductScinSeter::SetScin, set + 1);
        }
    }
}

void BuildCrystalPrize(Object& object, const MeshRef& mesh) {
    AddFittedModel(object, mesh, SeenFromAbove(14));
    AddMissionReward(object);
}

void AddCrystalPrizes(ProductsContainer& catalogue) {
    AddProduct(catalogue, kCrystalPrizes, 0,
               {"CrystalChest", [](Object& object) { BuildCrystalPrize(object, CrystalChest()); }});
    AddProduct(catalogue, kCrystalPrizes, 1,
               {"CrystalPile", [](Object& object) { BuildCrystalPrize(object, CrystalPile()); }});
}

/// A level pays 50 to 300 crystals, and a shop level a thousand. A player who buys the cheapest thing he can afford
/// gets his first hat by the fourth level, and then something every three to six levels.
void SetPrices(ProductsContainer& catalogue) {
    struct Price {
        Range range;
        int start, step, most;
    };
    // In each row the cap is the start plus whole steps, as in 1600 + 4 * 200 = 2400 for epic
    // blades. Hats have no row, since their prices come from a list below.
    for (const auto& [range, start, step, most] : {Price{kHeads, 1150, 150, 1300},
                                                   {kBodies, 1250, 50, 1300},
                                                   {kSkins, 1500, 0, 1500},
                                                   {kCommonBlades, 1300, 100, 1400},
                                                   {kRareBlades, 1400, 100, 1600},
                                                   {kEpicBlades, 1600, 200, 2400},
                                                   {kVipBlades, 1500, 0, 1500}}) {
        const int group = catalogue.GroupIndex(range.group);
        catalogue._groupStartCost[group] = start;
        catalogue._groupCostStep[group] = step;
        catalogue._groupMaxCost[group] = most;
    }
    // The first hats are a bargain, to show a new player what crystals are for.
    Object& hatPrices = catalogue.Owner().AddChild("HatPrices");
    hatPrices.Add<ProductCostController>().costs = {240, 500, 650, 800, 1250};
    catalogue._groupCostController[catalogue.GroupIndex(kHats.group)] = hatPrices;
}

void SetStartingWardrobe(ProductsContainer& catalogue) {
    for (const Range& range : {kHats, kHeads, kBodies, kCommonBlades}) {
        // An id that is not in the list would give an index one past its end, so these ranges must
        // already be in the rebuilt lists.
        const auto index = std::ranges::find(catalogue._productsId, range.firstId) - catalogue._productsId.begin();
        catalogue._pruductIsBought[index] = catalogue._pruductIsActive[index] = true;
    }
}

}  // namespace

ProductsContainer& AddCatalogue(Scene& scene) {
    // It stores the starting wardrobe when it is first enabled, so it must be complete by then.
    Object& object = scene.AddRoot(ProductsContainer::kObjectName).SetTag(ProductsContainer::kTag).SetActive(false);
    auto& catalogue = object.Add<ProductsContainer>();

    // This is the order of the shop's tabs. The exclusive skins come after the clothes, and so are worn over them.
    using Receiver = ScriptableObjectReceiver;
    AddClothes(catalogue, kHats, Hats(), SeenFromAbove(18, 28), &Receiver::UpdatePlayerHatComponent);
    AddClothes(catalogue, kHeads, Heads(), SeenFromAbove(2), &Receiver::UpdatePlayerHeadComponent);
    AddClothes(catalogue, kBodies, Bodies(), SeenFromAbove(10), &Receiver::UpdatePlayerBodyComponent);
    AddClothes(catalogue, kSkins, ExclusiveSkins(), SeenFromAbove(3), &Receiver::UpdatePlayerExclusiveComponent);
    AddBlades(catalogue);
    AddCrystalPrizes(catalogue);

    // Must follow the last product and precede the two calls below, which look up group and
    // product indices.
    catalogue.RebuildLists();
    SetPrices(catalogue);
    SetStartingWardrobe(catalogue);
    object.Add<VipRewardSet>();
    object.SetActive(true);
    return catalogue;
}

}  // namespace bv
