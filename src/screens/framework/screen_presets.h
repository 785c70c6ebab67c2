#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"
#include "services/ads/ads_manager.h"

namespace bv {

/// A point that an element slides to.
struct MovementStep {
    float Time = 0;  // seconds after the step before it began
    Vec2 Pos;        // an anchored position
};

/// One arrangement of a screen's elements. A panel may carry several.
class ScreenStatePreset final : public Component {
public:
    struct Element {
        Ref<RectTransform> Rect;  // an empty one is skipped
        bool IsActive = true;
        float StartTime = 0;  // seconds until it is activated
        bool EditStartPosition = false;
        Vec2 NewStartPosition;
        std::vector<MovementStep> Movement;
    };

    bool AdsExist = false;  // whether this is the one for when a rewarded ad can be shown
    // The share of the way left that a slide covers in a step.
    float MovementMaxSpeed = 0.1f, MovementMinSpeed = 0.01f, MovementDeltaSpeed = 0.01f;
    std::vector<Element> UiElements;

    bool ItemAlreadyExists(Ref<RectTransform> item) const;
};

/// Applies a preset of its panel whenever that is enabled: the first, or every second the one that suits the ads.
/// Hiding an element halts the panel's own animator, if it has one.
class ScreenStateReader final : public Component {
public:
    bool _adsDependent = false;
    bool _mainPreset = false;  // the panel stays active when its screen is hidden, and so returns with it
    Ref<Object> _adsObject;    // for where the screens manager knows of no ads

    bool MainPreset() const { return _mainPreset; }
    bool AdsLoaded() const { return _isAdsExists; }
    Ref<ScreenStatePreset> ActivePreset() const { return _activePreset; }
    /// Applies the active preset again.
    void StartScreenState();

private:
    using Element = ScreenStatePreset::Element;

    void OnEnable() override;
    void FindAds();
    Routine SetScreenPreset();
    void SetActive(const Element& element);
    void SetMoveAfterStart(const Element& element);
    void DisableUI(Object& element);
    Routine ActiveUI(Ref<Object> element, float time);
    Routine Move(Ref<RectTransform> element, float time, Vec2 nextPosition);

    std::vector<Ref<ScreenStatePreset>> _existingPresets;
    Ref<ScreenStatePreset> _activePreset;
    Ref<IAdsManagerView> _adsManager;
    bool _isAdsExists = false;
    RoutineHandle _activeUI;
};

}  // namespace bv
