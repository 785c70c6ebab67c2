#pragma once

#include "progression/catalogue/products_container.h"

namespace bv {

/// The blades and exclusive skins that every player owns from the first start.
class VipRewardSet final : public Component {
public:
    static constexpr int MinIDForBlades = 500, MaxIDForBlades = 514;
    static constexpr int MinIDForBExclusives = 400, MaxIDForBExclusives = 414;

    /// Grants what is not owned yet, and leaves all prices as they were.
    void GetReward();

private:
    /// Not sooner: the catalogue's first opening, when it is enabled, would take the set away again.
    void OnStart() override { GetReward(); }
};

}  // namespace bv
