#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/rect_transform.h"

namespace bv {

class Canvas;
class Painter;

/// What an object on a canvas gets from those above it.
struct CanvasState {
    const Canvas* canvas;
    Rect clip;      // in the canvas's space
    Mat4 shift{1};  // moves what is seen, but not what is hit
    Color tint;
    bool takesInput = true;
};

/// Changes how its object, and all below it, is drawn or hit.
class CanvasModifier {
public:
    virtual ~CanvasModifier() = default;
    virtual void Modify(CanvasState& state) const = 0;
};

/// Something drawn in its object's rectangle.
class Graphic : public Component {
public:
    Color color;
    /// Whether a finger lands on it, even if it is clear.
    bool raycastTarget = false;

    virtual void Paint(Painter& painter, const CanvasState& state) const = 0;
};

/// The root of a tree of rectangles that covers the screen. Its space has the origin in the middle and y up.
/// Later objects are drawn over earlier ones, and hit first.
class Canvas final : public Component {
public:
    using Visitor = std::function<void(Object&, const CanvasState&)>;

    int sortOrder = 0;
    Vec2 referenceSize{834, 1668};
    /// 0 keeps the reference width, 1 the height. Without it neither side is ever less than the reference.
    std::optional<float> match;

    static std::vector<Ref<Canvas>> InDrawingOrder();

    /// Pixels to a unit.
    float ScaleFactor() const;
    Vec2 ToPixels(const Vec2& point) const;
    Vec2 FromPixels(const Vec2& pixel) const;

    /// Every active object, in drawing order.
    void Walk(const Visitor& visit) const;
    void Paint(Painter& painter) const;

private:
    void OnAttach() override { OnLayout(); }
    void OnEnable() override { OnLayout(); }
    void OnLayout() override;
};

class CanvasGroup final : public Component, public CanvasModifier {
public:
    float alpha = 1;
    bool interactable = true;    // whether the controls below answer
    bool blocksRaycasts = true;  // whether a finger lands on anything below at all

    void Modify(CanvasState& state) const override;
};

/// Cuts off what lies outside its object's rectangle.
class Mask final : public Component, public CanvasModifier {
public:
    void Modify(CanvasState& state) const override;
};

}  // namespace bv
