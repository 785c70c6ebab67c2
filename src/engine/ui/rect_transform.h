#pragma once

#include "engine/scene/object.h"

namespace bv {

/// Gives its object a rectangle, held to its parent's by two anchors, which are fractions of that from its bottom
/// left. The object's position is the pivot, and may be set directly as well.
class RectTransform final : public Component {
public:
    const Vec2& AnchorMin() const { return _anchorMin; }
    const Vec2& AnchorMax() const { return _anchorMax; }
    /// Keeps the anchored position and the size delta.
    RectTransform& SetAnchors(const Vec2& min, const Vec2& max);
    const Vec2& Pivot() const { return _pivot; }
    RectTransform& SetPivot(const Vec2& pivot);

    /// Of the pivot, from the matching point between the anchors.
    Vec2 AnchoredPosition() const { return Vec2(Owner().LocalPosition()) - _anchorPoint; }
    RectTransform& SetAnchoredPosition(const Vec2& position);
    /// How much larger it is than the space between the anchors.
    const Vec2& SizeDelta() const { return _sizeDelta; }
    RectTransform& SetSizeDelta(const Vec2& delta);

    /// From each anchor to its corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    RectTransform& SetOffsets(const Vec2& min, const Vec2& max);

    /// In the object's own space.
    const Rect& Area() const { return _area; }
    Vec2 Size() const { return _area.Size(); }
    /// What encloses it in its canvas's space.
    Rect WorldArea() const;
    bool Contains(const Vec2& canvasPoint) const;

private:
    void OnAttach() override { Refresh(false); }
    void OnNewParent(bool keptWorldPose) override { Refresh(!keptWorldPose); }
    RectTransform& Refresh(bool followAnchors);

    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f}, _sizeDelta{100};
    Vec2 _anchorPoint;  // in the parent's space
    Rect _area;
};

/// The object's rectangle. Throws if it has none.
inline RectTransform& RectOf(const Object& object) {
    return *object.Get<RectTransform>();
}

}  // namespace bv
