#pragma once

#include "screens/framework/screens_manager.h"

namespace bv {

/// Takes the level's result, and when it starts hands the reward to one of its two pages and shows that.
class ChoosingFinalScreenMono final : public Component, public IFinalScreen {
public:
    Ref<Object> finalScreenStandard, finalScreenMissionComplete;

    void SetDiamondResult(int diamondsCount) override { _diamondResult = diamondsCount; }
    void SetStarsResult(int starsCount) override { _startsResult = starsCount; }
    int DiamondResult() const { return _diamondResult; }
    int StartsResult() const { return _startsResult; }
    bool IsShowMissionComplete() const { return _isShowMissionComplete; }
    void SetIsShowMissionComplete(bool show) { _isShowMissionComplete = show; }

private:
    void OnStart() override { ActivateNeededFinalScreen(); }
    void ActivateNeededFinalScreen();

    int _diamondResult = 20, _startsResult = 0;
    bool _isShowMissionComplete = false;
};

/// Tells the chooser beside it whether this level ends a world, if that page is switched on.
class ChangerFailScreen final : public Component {
public:
    bool IsShowScreen() const;

private:
    void OnWake() override { Owner().Get<ChoosingFinalScreenMono>()->SetIsShowMissionComplete(IsShowScreen()); }
};

}  // namespace bv
