#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"

namespace bv {

/// On a scroll view: tells when a drag begins and ends.
class DragEvents final : public Component, public DragReceiver {
public:
    Event<bool> onDragging;

private:
    void OnBeginDrag(const PointerEvent&) override { onDragging(true); }
    void OnEndDrag(const PointerEvent&) override { onDragging(false); }
};

/// On the content of a scroll view: makes it come to rest on one shelf at a time.
class ShopScrolling final : public Component {
public:
    static constexpr float DeltaX = -240;

    float MinsignificantDeltaX = 0;  // a shorter drag turns no page
    float _snapSpeed = 0;

    const std::vector<Ref<Object>>& Shelves() const { return _shelves; }
    int SelectedPanID() const { return _selectedShelfID; }
    /// Switching it on leaves the content where it is until the next drag has ended.
    void EnableScrolling(bool enable);
    /// A drag begins, or ends.
    void Scroll(bool active);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    Routine OpenFirstShelf();
    Routine EndDrag();
    void GoToFirstShelf();
    int GetNextShelfId(int turn) const;
    int GetNearestShelf() const;
    ScrollView& View() const { return *Owner().Parent()->Get<ScrollView>(); }
    float ContentX() const { return RectOf(Owner()).AnchoredPosition().x; }
    void SetContentX(float x) { RectOf(Owner()).SetAnchoredPosition({x, 0}); }

    std::vector<Ref<Object>> _shelves;
    std::vector<float> _shelvesPos;
    RoutineHandle _endDrag;
    int _selectedShelfID = 0, _nextShelfIDToSelect = 0;
    float _deltaXPOsition = 0;
    float _startDeltaXPOsition = 0;  // 0 while no drag is pending
    bool _isScrolling = false, _canScroll = true;
};

/// A dot for each shelf, copied from its first child. It also tells a shelf when it has become the page.
class ShelfMark final : public Component {
public:
    static constexpr int LabelChangeSteps = 10;

    Vec2 _baseScale{1}, _activeScale{1};
    Color _baseColor, _activeColor;

    void Set();
    void UpdateActiveShelf();

private:
    void OnEnable() override { _valuesSet = false; }
    void OnStep() override;
    Routine LightMark(int markId);
    void DimMarks();

    std::vector<Ref<Image>> _marks;
    Ref<ShopScrolling> _shopScrolling;
    int _currentActiveShelfId = 0, _lastActiveShelfId = -1;
    bool _valuesSet = false;
};

}  // namespace bv
