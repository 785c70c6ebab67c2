/*
 * Lets a panel be dragged by finger inside its canvas without leaving it. The component checks its
 * surroundings on waking and then hands pointer events to a presenter, which does the arithmetic
 * and calls back through the view interface to convert points and move the panel. Beginning a drag
 * records where the panel was grabbed, and each later step places it under the finger and pulls it
 * back at the canvas's edges.
 */
#include "services/diagnostics/drag_handler.h"

#include "engine/core/log.h"

namespace bv {
namespace {

// Indices into the corners in the order GetWorldCorners lists them: bottom left, top left, top
// right, bottom right.
constexpr int kBottomLeft = 0, kTopRight = 2;

/// Which of the canvas's edges holds the panel along one axis.
struct Clamping {
    bool low = false, high = false;

    /// The step that frees the panel from the high edge does not look at the low one.
    void Update(bool beyondLow, bool beyondHigh) {
        // The exchange stores the new high and yields the previous one. So low is refreshed only
        // if the panel was not beyond the high edge before and is not now; otherwise it keeps its
        // old value. If both are set, OnDrag lets high win.
        if (!std::exchange(high, beyondHigh) && !beyondHigh) low = beyondLow;
    }
};

class DragHandlerPresenterImpl final : public DragHandlerPresenter {
public:
    // Keeps a plain reference, so the view must outlive the presenter. It does, as the component
    // owns the presenter it passes itself to.
    explicit DragHandlerPresenterImpl(DragHandlerView& view) : _dragHandlerView(view) {}

    void OnBeginDrag(const Vec2& pixel) override {
        RectTransform& panel = _dragHandlerView.PanelRectTransform();
        _dragHandlerView.SetAsLastSibling(panel);
        // If the point cannot be converted the offset is zero, and the panel's origin jumps to the
        // finger.
        _pointerOffset = _dragHandlerView.ConvertScreenPointToLocalPoint(panel, pixel).value_or(Vec2());
    }

    void OnDrag(const Vec2& pixel) override {
        RectTransform& canvas = _dragHandlerView.CanvasRectTransform();
        RectTransform& panel = _dragHandlerView.PanelRectTransform();
        const std::optional<Vec2> finger = _dragHandlerView.ConvertScreenPointToLocalPoint(canvas, pixel);
        if (!finger) return;
        // The offset is in the panel's space and the finger in the canvas's, so the difference
        // fits only while the two have the same scale and rotation.
        Vec2 position = *finger - _pointerOffset;
        // Moved first without limits, because the corners below must be measured where the finger
        // wants the panel.
        _dragHandlerView.SetLocalPosition(panel, position);

        const Corners outer = _dragHandlerView.GetWorldCorners(canvas),
                      inner = _dragHandlerView.GetWorldCorners(panel);
        for (const int axis : {0, 1}) {
            Clamping& clamped = _clamped[axis];
            clamped.Update(
                inner[kBottomLeft][axis]<outer[kBottomLeft][axis], inner[kTopRight][axis]> outer[kTopRight][axis]);
            if (clamped.high) {
                // Lines up the two far edges. With a canvas reaching 960 and a panel reaching 100
                // from its own origin, the position becomes 860.
                position[axis] = canvas.Area().max[axis] - panel.Area().max[axis];
            } else if (clamped.low) {
                position[axis] = canvas.Area().min[axis] - panel.Area().min[axis];
            }
        }
        _dragHandlerView.SetLocalPosition(panel, position);
    }

private:
    DragHandlerView& _dragHandlerView;
    Vec2 _pointerOffset;                                    // where the panel was grabbed, in its own space
    std::array<Clamping, 2> _clamped{{{.low = true}, {}}};  // across, and upward
};

void Require(bool holds, const char* failure, const char* advice) {
    if (!holds) Throw<std::logic_error>("{} {}", advice, failure);
}

}  // namespace

Corners RectTransformExtensions::GetWorldCorners(const RectTransform& rectTransform) {
    // The area is in the transform's own space. Each corner is converted by itself, so scale and
    // rotation are taken into account.
    const auto& [min, max] = rectTransform.Area();
    Corners corners{min, {min.x, max.y}, max, {max.x, min.y}};
    for (Vec2& corner : corners) corner = rectTransform.Owner().ToWorld({corner, 0});
    return corners;
}

void DragHandlerMonoBehaviour::OnWake() {
    _canvas = Owner().GetInParent<Canvas>();
    Require(!!_canvas, "Canvas is null",
            "This class is intended for using in Canvas, please check where this object has been placed.");
    Require(!!_canvas->Owner().Get<RectTransform>(), "Canvas's transform cannot be casted",
            "This class needs Canvas's RectTransform object, otherwise it won't work.");
    Require(!!Owner().Get<RectTransform>(), "Panel's transform cannot be casted",
            "This class needs panel's RectTransform object, otherwise it won't work.");
    // Made last, so a failed check leaves it null and the drag handlers ignore their events.
    _dragHandlerPresenter = std::make_unique<DragHandlerPresenterImpl>(*this);
}

// A drag begins only when the finger has moved some way, but the panel was grabbed where it came down.
void DragHandlerMonoBehaviour::OnBeginDrag(const PointerEvent& event) {
    if (_dragHandlerPresenter) _dragHandlerPresenter->OnBeginDrag(_canvas->ToPixels(event.pressPosition));
}

void DragHandlerMonoBehaviour::OnDrag(const PointerEvent& event) {
    // Already in pixels, unlike the press position above, which has to be converted.
    if (_dragHandlerPresenter) _dragHandlerPresenter->OnDrag(event.pixel);
}

void DragHandlerMonoBehaviour::SetLocalPosition(RectTransform& rect, const Vec2& position) {
    rect.Owner().SetLocalPosition({position, 0});
}

Corners DragHandlerMonoBehaviour::GetWorldCorners(const RectTransform& rect) const {
    return RectTransformExtensions::GetWorldCorners(rect);
}

std::optional<Vec2> DragHandlerMonoBehaviour::ConvertScreenPointToLocalPoint(const RectTransform& rect,
                                                                             const Vec2& pixel) const {
    const Vec2 local = rect.Owner().ToLocal({_canvas->FromPixels(pixel), 0});
    // A result that is not finite is reported as none, so that it never becomes the panel's
    // position.
    return std::isfinite(local.x) && std::isfinite(local.y) ? std::optional(local) : std::nullopt;
}

}  // namespace bv
