/*
 * Places the shown children of a row or a grid within the owner's rectangle. Both layouts gather
 * the children, fit their own size if asked, and only then read their area, because a new size can
 * shift its centre and top.
 */
#include "engine/ui/layout.h"

namespace bv {
namespace {

std::vector<Ref<RectTransform>> ShownChildren(const Object& parent) {
    std::vector<Ref<RectTransform>> shown;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const Ref<RectTransform> rect = parent.Child(i).Get<RectTransform>();
        if (rect && parent.Child(i).ActiveSelf()) shown.push_back(rect);
    }
    return shown;
}

// Area() is measured from the pivot, so taking off its centre puts the middle of the rectangle on
// the point, wherever the pivot is.
void CentreAt(RectTransform& rect, const Vec2& point) {
    rect.Owner().SetLocalPosition({point - rect.Area().Centre(), rect.Owner().LocalPosition().z});
}

// The delta is only what exceeds the anchors' span, so it changes by the difference: at size 300
// and delta 100, a length of 250 gives delta 50.
void SetLength(RectTransform& rect, int axis, float length) {
    Vec2 delta = rect.SizeDelta();
    delta[axis] += length - rect.Size()[axis];
    rect.SetSizeDelta(delta);
}

}  // namespace

void RowLayout::Arrange() {
    const auto children = ShownChildren(Owner());
    const int axis = downward ? 1 : 0;
    // The loop adds one gap too many, which this takes off beforehand: three children of 100 with
    // spacing 10 give -10 + 330 = 320.
    float length = children.empty() ? 0 : -spacing;
    for (const Ref<RectTransform>& child : children) length += child->Size()[axis] + spacing;
    if (fitContent) SetLength(RectOf(Owner()), axis, length + padding * 2);

    const Vec2 along = downward ? Vec2(0, -1) : Vec2(1, 0);
    float reached = -length / 2;
    for (const Ref<RectTransform>& child : children) {
        CentreAt(*child, RectOf(Owner()).Area().Centre() + along * (reached + child->Size()[axis] / 2));
        reached += child->Size()[axis] + spacing;
    }
}

void GridLayout::Arrange() {
    const auto children = ShownChildren(Owner());
    // Rounds up, so 7 children in 3 columns take (7 + 2) / 3 = 3 rows; columns must not be zero.
    const int count = static_cast<int>(children.size()), rows = (count + columns - 1) / columns;
    const Vec2 pitch = cellSize + spacing;
    if (fitContent) SetLength(RectOf(Owner()), 1, rows * pitch.y - spacing.y + padding * 2);

    const Rect area = RectOf(Owner()).Area();
    const Vec2 first(area.Centre().x - (columns - 1) * pitch.x / 2, area.max.y - padding - cellSize.y / 2);
    for (int i = 0; i < count; ++i) {
        // The size must be set first, since CentreAt reads the child's area.
        children[i]->SetAnchors(Vec2(0.5f), Vec2(0.5f)).SetSizeDelta(cellSize);
        CentreAt(*children[i], first + Vec2(i % columns, -(i / columns)) * pitch);
    }
}

}  // namespace bv
