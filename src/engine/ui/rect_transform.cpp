/*
 * Works out each rectangle from its parent's area and its own anchors, pivot and size delta.
 * Setters that change these inputs end in Refresh, which stores the area and passes a change down
 * to the children. The anchored position is not stored: it is read back from the object's local
 * position.
 */
#include "engine/ui/rect_transform.h"

namespace bv {

RectTransform& RectTransform::SetAnchors(const Vec2& min, const Vec2& max) {
    _anchorMin = min;
    _anchorMax = max;
    return Refresh(true);
}

RectTransform& RectTransform::SetPivot(const Vec2& pivot) {
    _pivot = pivot;
    return Refresh(true);
}

RectTransform& RectTransform::SetAnchoredPosition(const Vec2& position) {
    Owner().SetLocalPosition({_anchorPoint + position, Owner().LocalPosition().z});
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(const Vec2& delta) {
    _sizeDelta = delta;
    return Refresh(true);
}

// With a centred pivot, offsets of 10 and -10 give a delta of -20 and an anchored position of 10 -
// 10 = 0, an inset of 10 at each side.
RectTransform& RectTransform::SetOffsets(const Vec2& min, const Vec2& max) {
    return SetSizeDelta(max - min).SetAnchoredPosition(min + (max - min) * _pivot);
}

Rect RectTransform::WorldArea() const {
    const Bounds bounds = Bounds::Between({_area.min, 0}, {_area.max, 0}).Transformed(Owner().WorldMatrix());
    return {bounds.Min(), bounds.Max()};
}

// The world area only encloses a turned rectangle, so the point is tested in the object's own
// space as well.
bool RectTransform::Contains(const Vec2& canvasPoint) const {
    const Rect world = WorldArea();
    return !world.Empty() && world.Contains(canvasPoint) &&
           _area.Contains(Owner().ToLocal({canvasPoint, Owner().Position().z}));
}

RectTransform& RectTransform::Refresh(bool followAnchors) {
    const Ref<RectTransform> parent = Owner().Parent() ? Owner().Parent()->Get<RectTransform>() : nullptr;
    const Rect outer = parent ? parent->_area : Rect();
    // The anchored position must be read before _anchorPoint is replaced, or it would be measured
    // from the new point.
    const Vec2 anchored = AnchoredPosition(), span = outer.Size() * (_anchorMax - _anchorMin);
    const Vec2 anchorPoint = outer.min + outer.Size() * _anchorMin + span * _pivot;
    // Without followAnchors the object stays where it is, and its anchored position takes up the
    // difference.
    if (std::exchange(_anchorPoint, anchorPoint) != anchorPoint && followAnchors) SetAnchoredPosition(anchored);

    const Vec2 size = span + _sizeDelta;
    const Rect area{-size * _pivot, size * (1.f - _pivot)};
    // Children depend on this object only through its area, so an unchanged one ends the walk.
    if (std::exchange(_area, area) == area) return *this;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        if (const Ref<RectTransform> child = Owner().Child(i).Get<RectTransform>()) child->Refresh(true);
    }
    return *this;
}

}  // namespace bv
