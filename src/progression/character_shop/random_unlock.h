#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "screens/framework/base_screen_controller.h"

namespace bv {

class IAdsManagerView;
class ProductModelMonoBehaviour;

/// The button that unlocks a random item of the shelf for crystals. Its second child shows the price.
///
/// The item is granted and paid for in one step, before the show begins, so nothing that cuts the show short can
/// cost the player anything.
class UnlockRandomProduct final : public BaseScreenController, public CanvasModifier {
public:
    Color activeColorButton, inactiveColorButton;  // tints

    Ref<Object> CurrentContent() const { return _currentContent; }
    void SetCurrentContent(Ref<Object> shelf) { _currentContent = shelf; }
    bool HasLockedProducts() const { return !_lockedProducts.empty(); }

    void UnlockRandom();
    /// The reward of a video.
    void UnlockFreeRandom() { Unlock(false); }
    void CheckUnlockedProducts();
    void ResultUnlockedProducts();
    /// Switches the paid unlock on or off.
    void ChangeButtonSkin(bool state) { _buttonActive = state; }
    void Modify(CanvasState& state) const override;

private:
    void Unlock(bool paid);
    void FindLockedProducts();

    Ref<Object> _currentContent;
    std::vector<Ref<ProductModelMonoBehaviour>> _lockedProducts;
    bool _buttonActive = false;
};

class IUnlockRewardProductView {
public:
    virtual ~IUnlockRewardProductView() = default;

    /// Shows the countdown in place of the caption, or the other way round.
    virtual void EnableTextTimerButton(bool state) = 0;
    virtual TextGraphic& TimerButtonText() const = 0;
    virtual float SecondsToWait() const = 0;
    virtual Button& UnlockRewardProductButton() const = 0;
    /// When the cooldown began, in units of 100 ns on the local clock.
    virtual std::uint64_t LastProductOpenData() const = 0;
    virtual void SetLastProductOpenData(std::uint64_t ticks) = 0;
};

class IUnlockRewardProductPresenter {
public:
    virtual ~IUnlockRewardProductPresenter() = default;

    virtual void OnUpdate() = 0;
    /// After the video has been asked for.
    virtual void OnRewardButtonClick() = 0;
    virtual void OnCheckReadyButton() = 0;
    /// Passing this test gives the player a new round of unlocks.
    virtual bool OnUnlockRewardButtonReady() = 0;
};

/// The button that unlocks a random item for a video. After every third it cools down.
class UnlockRewardProductMonoBehaviour final : public Component, public IUnlockRewardProductView {
public:
    static constexpr const char* NumberRewardClicksPrefs = "NumberRewardProductUnlock";
    static constexpr const char* LastUnlockDataPrefs = "LastUnlockRewardProductData";

    Ref<TextGraphic> activeButtonText, timerButtonText;
    float secondsToWait = 0;
    float soldOutAlpha = 1;  // of the button, while the shelf has nothing left to unlock

    void RewardButtonClick();
    void CheckReadyButton() { _presenter->OnCheckReadyButton(); }
    bool UnlockRewardButtonReady() { return _presenter->OnUnlockRewardButtonReady(); }

    void EnableTextTimerButton(bool state) override;
    TextGraphic& TimerButtonText() const override { return *timerButtonText; }
    float SecondsToWait() const override { return secondsToWait; }
    Button& UnlockRewardProductButton() const override { return *Owner().Get<Button>(); }
    std::uint64_t LastProductOpenData() const override { return _lastProductOpenData; }
    void SetLastProductOpenData(std::uint64_t ticks) override { _lastProductOpenData = ticks; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    std::shared_ptr<IUnlockRewardProductPresenter> _presenter;
    Ref<IAdsManagerView> _ads;
    Ref<UnlockRandomProduct> _unlockRandom;
    Ref<CanvasGroup> _group;
    std::uint64_t _lastProductOpenData = 0;
};

}  // namespace bv
