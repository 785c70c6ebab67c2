#pragma once

#include "screens/framework/base_screen_controller.h"

// The offer of a crystal level: play it after a video, or skip it.
namespace bv {

/// On the screen, whose children are its variants.
class VipScreenOptionState final : public Component {
public:
    static constexpr const char* VipScreenOpen = "VipScreenOpen";

    /// They count from 1. A number that no variant has shows the first.
    void ChangeScreenOption(int index);
};

class VipScreenClaimButton final : public BaseScreenController {
public:
    static constexpr const char* VipScreenClose = "VipScreenClose";

    Ref<Object> adsOffImage;

    void BeginVipLevel();
    void BeginVipLevelCallback();
    /// Plays the closing of its variant, which is its parent's parent.
    void EnableScreenAnimation();

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine UpdateState();
};

class VipScreenNoThanksButton final : public BaseScreenController {
public:
    void SkipVipLevel();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Puts the prize's number before the text of its object's label.
class VipScreenTextPrize final : public Component {
public:
    static constexpr const char* CountMaxCrystals = "100 000";

    void UpdateText();

private:
    void OnEnable() override { UpdateText(); }
};

class ButtonSettingsHandler final : public BaseScreenController {
public:
    void SettingsButtonClicked();
};

}  // namespace bv
