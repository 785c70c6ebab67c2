#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "progression/catalogue/product.h"
#include "screens/framework/base_screen_controller.h"

namespace bv {

class DiamondFlightManager;

/// One chest of the chest room. Its own object has its button and, as its image, the outline of an opened chest.
class SmallChest final : public BaseScreenController {
public:
    static constexpr const char* ChestHeadObjectName = "ChestHeadObject";
    static constexpr const char* ChestDiamondsObjectName = "Panel_Diamonds";
    static constexpr const char* ChestProductObject = "Panel_Product";
    static constexpr const char* ChestSpawnPointName = "Spawn_Point";
    static constexpr const char* ChestAdsPlayImage = "AdsPlayImage";
    static constexpr const char *MoveTrigger1 = "Move1", *MoveTrigger2 = "Move2", *MoveTrigger3 = "Move3";
    static constexpr const char* OpenTrigger = "Open";
    static constexpr float kPrizeSize = 150;

    int _chestNumber = 0;  // its turn to appear
    Ref<DiamondFlightManager> _diamondFlightManager;
    Ref<Object> _crystalsInChest;  // a heap that the opened chest shows only when it gives crystals

    void SetDiamonds(int diamondCount);
    void SetProduct(const ProductRef& product);
    void SetActiveButton(bool availableByKey, bool availableByAds);
    bool WillOpenByAds() const { return _willOpenByAds; }
    void ChestClicked();
    /// Pays at once, so that nothing is lost if the show is cut short.
    void Open();

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine AppearAndFidget();
    Routine ShowProduct();
    Routine ShowDiamonds();

    Ref<Object> _chestObject, _adsImage, _chestDiamondsObject, _chestProductObject;
    Ref<Animator> _chestAnimator;
    Ref<Button> _chestButton;
    Ref<Image> _chestOutLine;
    int _diamonds = 0;
    ProductRef _prizeProduct;
    bool _chestOpened = false, _willOpenByAds = false;
};

}  // namespace bv
