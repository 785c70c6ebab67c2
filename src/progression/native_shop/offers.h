#pragma once

#include "engine/audio/audio.h"
#include "progression/native_shop/native_shop.h"
#include "screens/framework/base_screen_controller.h"

// The offers store. It holds the offers, and each of those its two buttons.
namespace bv {

class NativeShopDefaultState final : public Component {
public:
    std::vector<Ref<NativeShopDefaultButton>> nativeShopButtons;
    std::vector<Ref<Object>> greenFrames;

    void UpdateButtonStatus();
    void DisableAllGreenFrames();
};

/// One offer: an item of its group that the player does not own, drawn once.
class NativeShopProductPreView final : public Component {
public:
    std::string targetGroupId;
    Ref<Object> spawnProductModelPoint;
    Ref<Object> completedGroupMark;  // for when the group has nothing left
    std::vector<Ref<Object>> unlockProductButton;
    Ref<Object> completedMark, greenFrame;
    AudioClip productBoughtSound;

    const ProductRef& CurrentProduct() const { return currentProduct; }
    /// Gives the item, and marks the offer as taken in place of its buttons.
    void Complete();

private:
    void OnStart() override;

    ProductRef currentProduct;
};

/// Buys the offer for crystals, at the price that it had when the shop opened.
class NativeShopDefaultButton final : public BaseScreenController {
public:
    Ref<TextGraphic> costText;

    NativeShopProductPreView& Offer() const { return *Owner().Parent()->Get<NativeShopProductPreView>(); }
    /// Without the pop-up, it can be pressed only by a player who can pay.
    void SetButtonStatus();
    void GetTargetProduct();

private:
    void OnStart() override;

    int _currentProductCost = 0;
};

/// Takes the offer for a video.
class NativeShopRewardButton final : public BaseScreenController {
public:
    void GetTargetProduct();
};

/// The pop-up that offers an item for a video to a player who cannot pay for it.
class NativeShopRewardProductWindow final : public BaseScreenController {
public:
    static constexpr const char* kCloseTrigger = "NativeShopWindowClose";

    Ref<Object> productModelSpawn;

    void InitialCurrentProductInfo(const ProductRef& product, NativeShopDefaultButton& button);
    void GetProduct();
    void CloseRewardWindow();
    /// For the end of the closing animation.
    void DisableCurrentWindow() { Owner().SetActive(false); }

private:
    ProductRef _currentProduct;
    Ref<NativeShopDefaultButton> _nativeShopDefaultButton;
    Ref<Object> _newProductModel;
    bool _closing = false;
};

}  // namespace bv
