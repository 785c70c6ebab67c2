#pragma once

#include "engine/ui/rect_transform.h"

namespace bv {

/// Lines up its active children by their own sizes, centred in its rectangle.
class RowLayout final : public Component {
public:
    bool downward = false;  // a column
    float spacing = 0;
    /// Makes its own length that of the row, and this much more at each end.
    bool fitContent = false;
    float padding = 0;

    /// It does this by itself in every frame.
    void Arrange();

private:
    void OnLayout() override { Arrange(); }
};

/// Puts its active children into equal cells, row by row from the top, with the columns centred in its rectangle.
class GridLayout final : public Component {
public:
    int columns = 3;
    Vec2 cellSize{100}, spacing;
    float padding = 0;  // above and below
    /// Makes its own height that of the rows.
    bool fitContent = false;

    /// It does this by itself in every frame.
    void Arrange();

private:
    void OnLayout() override { Arrange(); }
};

}  // namespace bv
