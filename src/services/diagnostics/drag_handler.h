#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/ui/canvas.h"
#include "engine/ui/input.h"

namespace bv {

/// Bottom left, top left, top right, bottom right.
using Corners = std::array<Vec2, 4>;

namespace RectTransformExtensions {
Corners GetWorldCorners(const RectTransform& rectTransform);
}

class DragHandlerView {
public:
    virtual ~DragHandlerView() = default;
    virtual void SetAsLastSibling(RectTransform& rect) = 0;
    virtual void SetLocalPosition(RectTransform& rect, const Vec2& position) = 0;
    virtual Corners GetWorldCorners(const RectTransform& rect) const = 0;
    virtual RectTransform& CanvasRectTransform() const = 0;
    virtual RectTransform& PanelRectTransform() const = 0;
    virtual std::optional<Vec2> ConvertScreenPointToLocalPoint(const RectTransform& rect,
                                                               const Vec2& pixel) const = 0;
};

class DragHandlerPresenter {
public:
    virtual ~DragHandlerPresenter() = default;
    virtual void OnBeginDrag(const Vec2& pixel) = 0;
    virtual void OnDrag(const Vec2& pixel) = 0;
};

/// Lets a finger move its panel, which must be a direct child of a canvas, about that canvas but not out of it.
class DragHandlerMonoBehaviour final : public Component, public DragHandlerView, public DragReceiver {
public:
    void SetAsLastSibling(RectTransform& rect) override { rect.Owner().SetAsLastSibling(); }
    void SetLocalPosition(RectTransform& rect, const Vec2& position) override;
    Corners GetWorldCorners(const RectTransform& rect) const override;
    RectTransform& CanvasRectTransform() const override { return RectOf(_canvas->Owner()); }
    RectTransform& PanelRectTransform() const override { return RectOf(Owner()); }
    std::optional<Vec2> ConvertScreenPointToLocalPoint(const RectTransform& rect, const Vec2& pixel) const override;

private:
    void OnWake() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Ref<Canvas> _canvas;
    std::unique_ptr<DragHandlerPresenter> _dragHandlerPresenter;  // none if the panel is wrongly placed
};

}  // namespace bv
