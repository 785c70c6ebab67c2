#pragma once

#include <string>

#include "progression/shelf_shop/get_diamonds_button.h"

namespace bv {

class ExclusiveProductModel;

/// Shows the child "image_adsOff" while there is no video to watch.
class CheckerNetwork final : public Component {
    void OnEnable() override { Run(Poll()); }
    Routine Poll();
};

/// The button of an exclusive cell, which earns its skin with several videos.
class ExclusiveProductRewardButton final : public Component {
public:
    std::string _getRewardProductExclusivePrefs;  // the count's key is this and the product's id
    int maxRewardCount = 1;
    Ref<TextGraphic> rewardCountText;
    Ref<Object> adsOffImage;

    void ShowRewardVideo();
    void IncreaseRewardCount();
    void ResetRewardCount();

private:
    void OnEnable() override;
    Routine Poll();
    void GiveReward();
    void ShowCount();
    int RewardCount() const;
    std::string ProductId() const;

    Ref<ExclusiveProductModel> _model;
};

// Both shops pay from the same kind of table.
using IDiamondsToGet2 = IDiamondsToGet;
using GetMoreDiamondsController = PrizeDiamondsController;

/// The character shop's crystals for a video.
class GetMoreDiamondsMonoBehaviour final : public DiamondsForVideoButton {
    std::string_view Placement() const override { return ""; }
    void RefreshShop() override;
};

}  // namespace bv
