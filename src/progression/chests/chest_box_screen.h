#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "progression/chests/chest_prize.h"
#include "screens/framework/base_screen_controller.h"

namespace bv {

class AnalyticsManager;

/// A chest with one prize, an item or else crystals, that opens once: for free, or for a video.
class ChestBoxScreen : public BaseScreenController, public ChestPrizeChoice {
public:
    static constexpr const char* AdsOnImageName = "image_adsOn";
    static constexpr const char* AdsOffImageName = "image_adsOff";

    glm::ivec2 _diamondsRange;  // the upper bound is excluded
    bool _openForFree = false;
    bool _testMode = false;  // the video button is always usable
    Ref<Object> _openClickedPreset, _openForFreePreset, _openForAdPreset;
    Ref<Animator> _animator;
    Ref<Button> _openForFreeButton, _getPrizeButton, _nextButton, _noThanksButton;
    Ref<Object> _prizePoint;
    Ref<Object> _crystalsInChest;  // a heap that the opened chest shows only when its prize is crystals
    Ref<TextGraphic> _diamondPrizeText;

    bool OpenForFree() const { return _openForFree; }
    void SetOpenForFree(bool free) { _openForFree = free; }

    void GetPrizeClicked();
    /// Pays at once, so that nothing is lost if the show is cut short.
    void OpenChestBox();
    void NextClicked();
    /// True if the level is reloaded next; false if the player has the keys for the chest room.
    bool SetChestRoomAfter() const;

protected:
    void OnEnable() override;
    void OnStart() override;
    virtual bool VideoAvailable() const;
    virtual void ReportOpening(const std::string& prizeName);
    /// Only the first call does.
    void Pay();

    Ref<AnalyticsManager> _analitics;

private:
    void OnDisable() override;
    void PlacePrize();
    Routine UpdateButtonState();

    Ref<Object> _adsOnImage, _adsOffImage;
    Ref<ProductsContainer> _container;
    ProductRef _prize;
    int _prizeDiamondsCount = 0;
    bool _opened = false, _paid = false;
};

/// The chest of the daily bonus's last day, which also opens by itself.
class CustomChestBoxScreen final : public ChestBoxScreen {
    void OnStart() override;
    bool VideoAvailable() const override;
    void ReportOpening(const std::string& prizeName) override;
};

}  // namespace bv
