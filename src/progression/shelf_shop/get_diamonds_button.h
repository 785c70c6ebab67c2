#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "screens/framework/base_screen_controller.h"

namespace bv {

/// Whether the internet is reachable and a rewarded ad is loaded.
bool VideoOnOffer();

/// Changes the player's crystals, and lets the counter on the screen run to the new amount.
void ChangeBalance(IBaseGameWrapper& state, int delta);

class IDiamondsToGet {
public:
    virtual ~IDiamondsToGet() = default;
    /// What a video pays, after that many have been watched.
    virtual int DiamondsToGet(int clicksNumber) const = 0;
};

/// Pays from a table, whose last entry repeats.
class PrizeDiamondsController final : public Component, public IDiamondsToGet {
public:
    std::vector<int> costs;

    int DiamondsToGet(int clicksNumber) const override;
};

/// A shop's button that pays crystals for a video, more with each one watched.
class DiamondsForVideoButton : public BaseScreenController {
public:
    static constexpr const char* TextNumberName = "Text_UnlockRandom";
    static constexpr const char* AdsOnImageName = "image_adsOn";
    static constexpr const char* AdsOffImageName = "image_adsOff";

    Ref<Object> _diamondsToGetController;  // may be empty; carries an `IDiamondsToGet`
    int _diamondNumberToGet = 0;
    Color textNumberActive, textNumberNotActive;
    Event<> onRewarded;

    void GetDiamondsButtonClicked();
    void RewardedShown();

private:
    virtual std::string_view Placement() const = 0;
    /// An unlock may have become affordable.
    virtual void RefreshShop() = 0;

    void OnEnable() override;
    void OnDisable() override;
    Routine Poll();
    void UpdateReward();

    Ref<Button> _buttonComponent;
    Ref<TextGraphic> _textNumber;
    Ref<Object> _adsOnImage, _adsOffImage;
};

/// The shelf shop's.
class GetDiamondsButton final : public DiamondsForVideoButton {
    std::string_view Placement() const override { return "skin_kpvo"; }
    void RefreshShop() override;
};

}  // namespace bv
