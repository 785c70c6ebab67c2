#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/input.h"

namespace bv {

/// What buttons, toggles and sliders share.
class Selectable : public Component, public PressReceiver {
public:
    bool interactable = true;

    /// Its own switch, and those of the canvas groups above it.
    bool Usable() const;
};

/// Seems to dip while it is pressed, and greys while it is not interactable.
class Button : public Selectable, public CanvasModifier {
public:
    Event<> onClick;
    float pressedScale = 0.93f;
    Color disabledTint{0.68f, 0.68f, 0.72f};

    void Modify(CanvasState& state) const override;

protected:
    void OnPointerClick(const PointerEvent&) override;

private:
    void OnPointerDown(const PointerEvent&) override { _pressed = Usable(); }
    void OnPointerUp(const PointerEvent&) override { _pressed = false; }
    void OnPointerExit(const PointerEvent&) override { _pressed = false; }
    void OnDisable() override;
    void OnLayout() override;

    bool _pressed = false;
    float _dip = 0;
};

class Toggle final : public Button {
public:
    Ref<Object> mark;  // active while it is on
    Event<bool> onValueChanged;

    bool IsOn() const { return _on; }
    void SetOn(bool on, bool notify = true);

private:
    void OnEnable() override { SetOn(_on); }
    void OnPointerClick(const PointerEvent&) override;

    bool _on = false;
};

/// A value from left to right. It moves the anchors of its fill and of its handle within their parents.
class Slider final : public Selectable, public DragReceiver {
public:
    Ref<RectTransform> fill, handle;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float Value() const { return _value; }
    /// Holds it within the bounds.
    void SetValue(float value, bool notify = true);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, _value); }

private:
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnLayout() override;

    float _value = 0;
};

/// Lets a finger drag the content, a child that is larger than this object. Add a `Mask` to hide the rest.
class ScrollView final : public Component, public DragReceiver {
public:
    Ref<RectTransform> content;
    bool horizontal = false, vertical = true, inertia = true;
    Vec2 velocity;

    /// From 0 with the content's left or bottom edge in view to 1 with its right or top edge.
    Vec2 NormalizedPosition() const;
    /// Only along the axes that scroll.
    void SetNormalizedPosition(const Vec2& position);
    bool Dragging() const { return _dragging; }

private:
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }
    void OnDisable() override;
    void OnAnimate() override;
    /// The local positions that the content may rest at.
    Rect Range() const;
    Vec2 Axes() const { return {horizontal, vertical}; }
    void MoveContent(const Vec2& to);

    bool _dragging = false;
    Vec2 _dragged;  // since the last frame
};

}  // namespace bv
