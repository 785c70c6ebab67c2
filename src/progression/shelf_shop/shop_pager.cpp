/*
 * Snaps the scrolling shop to one shelf at a time and lights the dot of the shelf in view. The
 * shelf positions are gathered once at the start; after that a drag records how far the content
 * moved, and its end picks the shelf that the content then glides to. The dots are made only after
 * the opening delay, when the shelves are known. From then on they watch the selected index on
 * each step and, when it changes, tell that shelf to take over the shared title and button.
 */
#include "progression/shelf_shop/shop_pager.h"

#include "engine/core/clock.h"
#include "engine/core/curve.h"
#include "engine/scene/find.h"
#include "engine/scene/prefab.h"
#include "progression/shelf_shop/shop_shelves.h"

namespace bv {

void ShopScrolling::OnEnable() {
    // On the first enable OnStart has not yet gathered the shelves, and going to the first one
    // would throw.
    if (!_shelves.empty()) GoToFirstShelf();
    Run(OpenFirstShelf());
    EnableScrolling(true);
}

void ShopScrolling::OnStart() {
    for (const Ref<Object>& child : Owner().Children()) {
        if (!child->ActiveInHierarchy()) continue;
        _shelves.push_back(child);
        // Holds 240 minus the shelf's x. Adding DeltaX again gives the x at which the content
        // rests, so a shelf at 820 is stored as -580 and rests at -820.
        _shelvesPos.push_back(-DeltaX - child->LocalPosition().x);
    }
    GoToFirstShelf();
}

Routine ShopScrolling::OpenFirstShelf() {
    co_await Seconds(ShelfClass::kOpeningSeconds);
    FindByType<ShelfMark>()->Set();
}

void ShopScrolling::GoToFirstShelf() {
    _selectedShelfID = _nextShelfIDToSelect = 0;
    _startDeltaXPOsition = 0;
    SetContentX(_shelvesPos.at(0) + DeltaX);
}

void ShopScrolling::EnableScrolling(bool enable) {
    _isScrolling = _canScroll = enable;
    View().SetEnabled(enable);
}

void ShopScrolling::Scroll(bool active) {
    // A pending end from the drag before would otherwise switch scrolling and inertia off in the
    // middle of this one.
    _endDrag.Stop();
    if (!active) {
        _endDrag = Run(EndDrag());
        return;
    }
    _startDeltaXPOsition = ContentX();
    _isScrolling = View().inertia = true;
}

Routine ShopScrolling::EndDrag() {
    // Also here, since a whole swipe can fall between two frames.
    _deltaXPOsition = _startDeltaXPOsition - ContentX();
    co_await NextStep();
    _isScrolling = View().inertia = false;
}

void ShopScrolling::OnFrame() {
    if (!_canScroll) return;
    if (_isScrolling) {
        _deltaXPOsition = _startDeltaXPOsition - ContentX();
        return;
    }
    // The exchange uses the drag up, so one drag turns at most one page. From -820 to -1000 the
    // delta is 180, which, if above the threshold, gives -1 and so the next shelf.
    if (std::exchange(_startDeltaXPOsition, 0) != 0 && std::abs(_deltaXPOsition) > MinsignificantDeltaX) {
        _nextShelfIDToSelect = GetNextShelfId(_deltaXPOsition > 0 ? -1 : 1);
    }
    const float share = glm::smoothstep(0.f, 1.f, _snapSpeed * kTickSeconds);
    // The share is the same in each frame, so the content slows down as it nears the shelf.
    SetContentX(Lerp(ContentX(), _shelvesPos[_nextShelfIDToSelect] + DeltaX, share));
    _selectedShelfID = GetNearestShelf();
}

int ShopScrolling::GetNextShelfId(int turn) const {
    return std::clamp(_selectedShelfID - turn, 0, static_cast<int>(_shelves.size()) - 1);
}

int ShopScrolling::GetNearestShelf() const {
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(_shelvesPos.size()); ++i) {
        // On equal distances the later shelf wins.
        if (std::abs(ContentX() - _shelvesPos[i]) <= std::abs(ContentX() - _shelvesPos[nearest])) nearest = i;
    }
    return nearest;
}

void ShelfMark::Set() {
    _shopScrolling = FindByType<ShopScrolling>();
    while (Owner().ChildCount() > 1) DestroyNow(Owner().Child(1));
    _marks = {Owner().Child(0).Get<Image>()};
    while (_marks.size() < _shopScrolling->Shelves().size()) {
        _marks.push_back(Clone(Owner().Child(0), {Owner()}).Get<Image>());
    }
    DimMarks();
    // No shelf has this index, so the next step sees a change and lights the first dot too.
    _lastActiveShelfId = -1;
    _valuesSet = true;
}

void ShelfMark::OnStep() {
    if (!_valuesSet) return;
    _currentActiveShelfId = _shopScrolling->SelectedPanID();
    if (std::exchange(_lastActiveShelfId, _currentActiveShelfId) == _currentActiveShelfId) return;
    // Stops the last dot's routine before dimming, or it would go on lighting a dot that is no
    // longer current.
    StopRoutines();
    DimMarks();
    UpdateActiveShelf();
    Run(LightMark(_currentActiveShelfId));
}

void ShelfMark::DimMarks() {
    for (const Ref<Image>& mark : _marks) {
        mark->Owner().SetLocalScale(Vec3(_baseScale, 1));
        mark->color = _baseColor;
    }
}

Routine ShelfMark::LightMark(int markId) {
    // Each step covers a tenth of what is left, so ten steps go about 65% of the way to the active
    // look.
    constexpr float kShare = 1.f / LabelChangeSteps;
    const Ref<Image> mark = _marks[markId];
    for (int step = 0; step < LabelChangeSteps; ++step) {
        mark->Owner().SetLocalScale(Lerp(mark->Owner().LocalScale(), Vec3(_activeScale, 1), kShare));
        mark->color = Lerp(mark->color, _activeColor, kShare);
        co_await NextStep();
    }
}

void ShelfMark::UpdateActiveShelf() {
    if (_valuesSet) _shopScrolling->Shelves()[_currentActiveShelfId]->Get<ShelfClass>()->SetShelfActive();
}

}  // namespace bv
