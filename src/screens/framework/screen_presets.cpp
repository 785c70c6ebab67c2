/*
 * Applies a stored arrangement to a panel's elements each time the panel is enabled. The presets
 * on the panel's own object are collected first; then either the first is applied once, or a loop
 * keeps choosing by whether a rewarded ad can be shown. Applying a preset hides or schedules each
 * element and starts one routine per movement step, so activations and slides run side by side on
 * their own timers. The slides take their speeds from whichever preset is active when they read
 * them.
 */
#include "screens/framework/screen_presets.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "platform/device/device.h"
#include "screens/framework/screens_manager.h"

namespace bv {

bool ScreenStatePreset::ItemAlreadyExists(Ref<RectTransform> item) const {
    return std::ranges::any_of(UiElements, [&](const Element& element) { return element.Rect == item; });
}

void ScreenStateReader::OnEnable() {
    _existingPresets = Owner().GetAll<ScreenStatePreset>();
    // Taking the front one below needs at least one preset.
    if (_existingPresets.empty()) Throw("No presets found in the {}", Owner().Name());
    if (_adsDependent) {
        FindAds();
        Run(SetScreenPreset());
    } else {
        _activePreset = _existingPresets.front();
        StartScreenState();
    }
}

void ScreenStateReader::FindAds() {
    const Ref<MorvenexScreensManager> screens = FindByType<MorvenexScreensManager>();
    _adsManager = screens ? screens->AdsManager() : nullptr;
    // The object set on the reader is asked only when there is no screens manager, or it has no
    // ads. Throwing when both fail lets the loop use the ads manager without checking it.
    if (!_adsManager && _adsObject) _adsManager = _adsObject->Get<IAdsManagerView>();
    if (!_adsManager) Throw("No AdsManager found in the {}", Owner().Name());
}

Routine ScreenStateReader::SetScreenPreset() {
    for (bool first = true;; first = false) {
        const bool available = Use<Device>().InternetReachable() && _adsManager->RewardedIsLoaded();
        if (available != _isAdsExists && !first) _activeUI.Stop();
        _isAdsExists = available;
        for (const Ref<ScreenStatePreset>& preset : _existingPresets) {
            // With several matches the last one wins. With none, the preset chosen earlier stays,
            // so the error below is logged only while nothing has ever been chosen.
            if (preset->AdsExist == available) _activePreset = preset;
        }
        if (_activePreset) {
            StartScreenState();
        } else {
            Log::Error("{} does not contain a preset satisfying the request", Owner().Name());
        }
        co_await Seconds(1);
    }
}

void ScreenStateReader::StartScreenState() {
    for (const Element& element : _activePreset->UiElements) {
        if (!element.Rect) continue;
        SetActive(element);
        SetMoveAfterStart(element);
    }
}

void ScreenStateReader::SetActive(const Element& element) {
    Object& object = element.Rect->Owner();
    if (!element.IsActive) {
        DisableUI(object);
        return;
    }
    // The start position is given only to an element that is still hidden: one already in view may
    // have slid on, and would jump back when the preset is applied again.
    if (element.EditStartPosition && !object.ActiveInHierarchy()) {
        element.Rect->SetAnchoredPosition(element.NewStartPosition);
    }
    if (Owner().ActiveInHierarchy()) _activeUI = Run(ActiveUI(object, element.StartTime));
}

void ScreenStateReader::SetMoveAfterStart(const Element& element) {
    float total = 0;
    for (const MovementStep& step : element.Movement) {
        // Times add up: steps of 1, 2 and 0.5 seconds begin 1, 3 and 3.5 seconds after the preset
        // is applied.
        total += step.Time;
        if (Owner().ActiveInHierarchy()) Run(Move(element.Rect, total, step.Pos));
    }
}

void ScreenStateReader::DisableUI(Object& element) {
    const Ref<Animator> animator = Owner().Get<Animator>();
    if (animator && Owner().ActiveInHierarchy()) animator->SetSpeed(0);
    element.SetActive(false);
}

Routine ScreenStateReader::ActiveUI(Ref<Object> element, float time) {
    co_await Seconds(time);
    if (element) element->SetActive(true);  // it may have removed itself, as the sprint bar does
}

Routine ScreenStateReader::Move(Ref<RectTransform> element, float time, Vec2 nextPosition) {
    co_await Seconds(time);
    float factor = _activePreset->MovementMinSpeed;
    // Each step covers a share of the way left, and the share itself grows. With the default
    // speeds and 200 units to go, the first step covers 1%, or 2 units, and the second 2% of the
    // remaining 198, or 3.96. The slide ends once the element is within one unit of its target.
    while (Distance(element->AnchoredPosition(), nextPosition) > 1) {
        element->SetAnchoredPosition(LerpUnclamped(element->AnchoredPosition(), nextPosition, factor));
        if (factor < _activePreset->MovementMaxSpeed) factor += _activePreset->MovementDeltaSpeed;
        co_await NextStep();
    }
}

}  // namespace bv
