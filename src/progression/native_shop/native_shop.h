#pragma once

#include <string>
#include <vector>

#include "progression/catalogue/products_container.h"

// The shop that opens inside a level: what its offers and its reward cases share.
namespace bv {

class NativeShopDefaultButton;

/// The screen "NativeShopScreen".
class NativeShopMonoBehaviour final : public Component {
public:
    static constexpr const char* LastLevelShopPrefs = "LastSavedLevelWithShop";
    static constexpr int kReward = 1000;

    std::vector<Ref<Object>> nativeShopScreens;  // the offers, and the reward cases
    Ref<Object> nativeShopRewardWindow;

    /// Only the first call of a level counts.
    void OpenNativeShop(int targetShopType);
    void EnableNativeShopRewardWindow(const ProductRef& currentProduct, NativeShopDefaultButton& button);

    /// Closes the screen. The next shop level gets the given segment.
    void Leave(int nextShopSegment);
    /// Ends the level on the shop's reward, for when the hero is out of the store. Only after leaving, and once.
    void EndLevel();
    /// With no blade left to sell, it is always the cases.
    void UpdateLastShopSegmentData(int currentShopSegment);
    void SetTargetDiamonds();
    void SendAnalyticsLevelFinish();

private:
    bool _nativeShopOpened = false, _left = false, _ended = false;
};

/// Lets its button be pressed only while a video can be had, which it looks into once a second.
class ScreensRewardButtonState final : public Component {
public:
    Ref<Object> adsOffImage;

    /// From now on it cannot be pressed at all.
    void UseUp();

private:
    void OnEnable() override { Run(Poll()); }
    Routine Poll();

    bool _usedUp = false;
};

namespace native_shop {

ProductsContainer& Catalogue();
/// In the catalogue's order, those whose group or type is that.
std::vector<ProductRef> Unowned(std::string Product::*field, const std::string& value);
Object& PlaceModel(const Product& product, Object& spawnPoint);
/// Makes it owned, and puts it on.
void Grant(Product& product);
/// Changes the balance, and has its counter follow.
void AddCrystals(int amount);
/// The flash round the hero's blade, out in the level.
void BeginPurchaseEffects();
void ReportApplied(const Product& product);

}  // namespace native_shop
}  // namespace bv
