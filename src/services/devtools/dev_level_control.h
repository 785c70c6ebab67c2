#pragma once

#include "engine/ui/label.h"
#include "screens/framework/base_screen_controller.h"

namespace bv {

/// Switches between the variants of the level scene, and between the levels' colour schemes.
class DevLevelControl final : public BaseScreenController {
public:
    static constexpr const char* kSampleScene = "SampleScene";
    static constexpr const char* kBlackWhiteScene = "SampleScene-blackwhite";
    static constexpr const char* kAdsScene = "SampleScene-ads";

    void LoadSampleScene();
    void LoadBlackLevel();
    void LoadAdsLevel();
    void SetColor(int preset);
    /// Switches the screens off, logic and all, or on again.
    void ResetUI();

private:
    void OnStart() override;

    Ref<MorvenexScreensManager> _manager;
};

/// A count of test days, kept across runs.
class DevPanel final : public Component {
public:
    Ref<TextGraphic> previewText;

    int NowDay() const { return nowDay; }
    void NextDay();

private:
    void OnWake() override;
    void OnStart() override { previewText->text = std::to_string(nowDay); }

    int nowDay = 1;
};

}  // namespace bv
