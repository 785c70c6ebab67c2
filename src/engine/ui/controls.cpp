/*
 * Pointer events change a pressed flag, a value or the content's position, and the layout and
 * animation callbacks carry on from there: they ease the dip of a button, place the anchors of a
 * slider and let scrolled content glide or spring back. Buttons, toggles and sliders ask Usable()
 * before they act on a finger, so a canvas group above can silence them.
 */
#include "engine/ui/controls.h"

#include "engine/core/clock.h"

namespace bv {
namespace {

constexpr float kDipPerTick = 0.3f;
// What is left of each after a tick.
constexpr float kGlide = 0.955f, kSpringBack = 0.8f;
constexpr float kGivePastTheEnd = 0.35f;

}  // namespace

bool Selectable::Usable() const {
    for (Ref<Object> object = Owner(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return interactable && ActiveAndEnabled();
}

void Button::Modify(CanvasState& state) const {
    if (!interactable) state.tint = state.tint * disabledTint;
    if (_dip <= 0) return;
    const float scale = Lerp(1.f, pressedScale, _dip);
    // Scales about the centre: with that at 100 and a scale of 0.93, the move of 7 brings 93 back
    // to 100.
    state.shift *= Compose({RectOf(Owner()).WorldArea().Centre() * (1 - scale), 0}, {}, Vec3(scale));
}

void Button::OnPointerClick(const PointerEvent&) {
    if (Usable()) onClick();
}

void Button::OnDisable() {
    _pressed = false;
    _dip = 0;
}

void Button::OnLayout() {
    _dip = MoveTowards(_dip, _pressed ? 1.f : 0.f, kDipPerTick);
}

void Toggle::SetOn(bool on, bool notify) {
    if (mark) mark->SetActive(on);
    // The state is stored before listeners hear of it, and setting the same one again is silent,
    // so OnEnable can refresh the mark this way.
    if (std::exchange(_on, on) != on && notify) onValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (Usable()) SetOn(!_on);
    Button::OnPointerClick(event);
}

void Slider::SetValue(float value, bool notify) {
    // Rounds first, so that the bounds win: with a maximum of 2.5, 2.6 becomes 3 and then 2.5.
    value = std::max(minValue, std::min(maxValue, wholeNumbers ? std::round(value) : value));
    if (std::exchange(_value, value) != value && notify) onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = RectOf(handle ? *handle->Owner().Parent() : Owner()).WorldArea();
    if (Usable()) SetValue(Lerp(minValue, maxValue, InverseLerp(track.min.x, track.max.x, event.position.x)));
}

void Slider::OnLayout() {
    const float share = NormalizedValue();
    if (fill) fill->SetAnchors({0, 0}, {share, 1});
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

Rect ScrollView::Range() const {
    const Rect view = RectOf(Owner()).Area(), inner = content->Area();
    // The positions at which the upper right or the lower left edges meet. In y, a view from -50
    // to 50 lets content from -150 to 150 move between -100 and 100, while content from -20 to 20
    // stays at 30.
    const Vec2 flushHigh = view.max - inner.max, flushLow = view.min - inner.min;
    // Content that is too small to scroll rests at the top left.
    return {{std::min(flushHigh.x, flushLow.x), flushHigh.y}, {flushLow.x, std::max(flushLow.y, flushHigh.y)}};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    return (range.max - Vec2(content->Owner().LocalPosition())) / glm::max(range.Size(), 1e-3f);
}

void ScrollView::SetNormalizedPosition(const Vec2& position) {
    const Rect range = Range();
    MoveContent(range.max - range.Size() * position);
    velocity = {};
}

void ScrollView::MoveContent(const Vec2& to) {
    const Vec3 from = content->Owner().LocalPosition();
    content->Owner().SetLocalPosition({glm::mix(Vec2(from), to, Axes()), from.z});
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    velocity = _dragged = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 at = content->Owner().LocalPosition(), step = event.delta * Axes();
    const Rect range = Range();
    const Vec2 outside = glm::notEqual(glm::clamp(at, range.min, range.max), at);
    // An axis that is already past its end takes 0.35 of the step, so 10 units move it by 3.5.
    MoveContent(at + step * (1.f - outside * (1 - kGivePastTheEnd)));
    _dragged += step;
}

void ScrollView::OnDisable() {
    _dragging = false;
    velocity = {};
}

void ScrollView::OnAnimate() {
    if (_dragging) {
        // A finger held still loses 40% of the speed each tick, so a pause before letting go
        // weakens the throw.
        velocity = Lerp(velocity, std::exchange(_dragged, {}) / kTickSeconds, 0.4f);
        return;
    }
    if (!inertia || glm::length(velocity) < 2) velocity = {};
    const Rect range = Range();
    const Vec2 at = Vec2(content->Owner().LocalPosition()) + velocity * kTickSeconds;
    // Once the speed is gone, an overshoot of 10 shrinks to 8, then 6.4, and below 0.1 it snaps to
    // rest. This happens without inertia too.
    const Vec2 rest = glm::clamp(at, range.min, range.max), past = (at - rest) * Axes();
    velocity *= past == Vec2() ? kGlide : 0.5f;
    MoveContent(glm::length(past) < 0.1f ? rest : rest + past * kSpringBack);
}

}  // namespace bv
