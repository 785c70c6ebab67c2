#pragma once

#include "engine/audio/audio.h"
#include "progression/native_shop/native_shop.h"
#include "screens/framework/base_screen_controller.h"

// The reward cases: the first is free, the others open for a video, and the third holds the best prize.
namespace bv {

class Animator;
class ParticleSystem;

/// Draws the best prize, and shows it. Its object is named "TitlePanel".
class NativeShopRewardProductTitle final : public Component {
public:
    std::string targetTypeId;
    Ref<Object> spawnProductModelPoint;
    Ref<Object> crystalsCase;  // shown instead, when every item of the type is owned

    /// Empty if the prize is crystals.
    const ProductRef& CurrentProduct() const { return currentProduct; }

private:
    void OnStart() override;

    ProductRef currentProduct;
};

/// On the object whose children are the cases.
class NativeShopRewardProductsInfo final : public Component {
public:
    int TotalCountReceivedProducts = 0;  // the best prize is not counted

    void DisableFreeButtons();
    /// Settles every case, and offers those that are still shut for a video.
    void UpdateReceivedProducts();
};

/// One case.
class NativeShopRewardProductState final : public BaseScreenController {
public:
    static constexpr const char* TotalPrizesReceived = "NativeShopRewardTotalPrizesReceivedPrefs";
    static constexpr const char* TotalPrizesReceived2 = "NativeShopRewardTotalPrizesReceivedPrefs2";

    Ref<NativeShopRewardProductTitle> nativeShopRewardProductTitle;
    Ref<Object> diamondsToGetController1, diamondsToGetController2;  // the tables for free cases, and for videos
    int fixedRewardCrystals = 0;
    Ref<Animator> caseHolder, currentCaseModel;
    Ref<Object> rewardButton, freeButton, crystalsImage, bestPrizeIcon, checkMarkIcon;
    Ref<Object> crystalsInCase;  // a heap that the opened case shows only when it gives crystals
    Ref<ParticleSystem> starsParticles;
    AudioClip productBoughtSound;

    void FreeOpenCase();
    /// Asks for a video. Its button is used up, whether that is watched or not.
    void GetTargetProduct();
    /// For the end of the opening animation.
    void CaseOpenFinalEvent();

    bool Opened() const { return _opened; }
    int DiamondNumberToGet() const { return _diamondNumberToGet; }

private:
    NativeShopRewardProductsInfo& Cases() const { return *Owner().Parent()->Get<NativeShopRewardProductsInfo>(); }
    void OpenWithCrystals(const char* counterKey, const Object& table);
    void OpenWithBestPrize();
    void GiveOutCrystals(int amount);
    void StartOpenCaseAnimation();

    int _diamondNumberToGet = 0;
    bool _opened = false;
};

/// Turns slowly about z.
class SpotlightEffects final : public Component {
    void OnStep() override { Owner().Rotate({0, 0, 0.5f}); }
};

}  // namespace bv
