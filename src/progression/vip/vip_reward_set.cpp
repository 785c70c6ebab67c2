/*
 * Hands the player two fixed ranges of product ids from the tagged catalogue, passing over what is
 * available already, and keeps each group's cost step unchanged.
 */
#include "progression/vip/vip_reward_set.h"

#include "engine/scene/find.h"
#include "progression/catalogue/shop_wrapper.h"

namespace bv {
namespace {

void OpenProducts(ProductsContainer& catalogue, int minId, int maxId) {
    for (const ProductRef& product : catalogue.Products()) {
        if (product->Id() < minId || product->Id() > maxId || catalogue.IsProductAvailable(*product)) continue;
        // The step is read before the purchase and written back after it. If it is 3 here, it is 3
        // again afterwards, whatever SetBoughtProduct did to it.
        const int unlocks = ShopWrapper::GetCostStep(product->GroupId());
        catalogue.SetBoughtProduct(product->GroupId(), product->Id(), 1);
        ShopWrapper::SetGroupCostStep(product->GroupId(), unlocks);
    }
}

}  // namespace

void VipRewardSet::GetReward() {
    const Ref<ProductsContainer> catalogue = FindOnTagged<ProductsContainer>(ProductsContainer::kTag);
    OpenProducts(*catalogue, MinIDForBlades, MaxIDForBlades);
    OpenProducts(*catalogue, MinIDForBExclusives, MaxIDForBExclusives);
}

}  // namespace bv
