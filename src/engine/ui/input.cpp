/*
 * Reports wait in a queue until Dispatch() plays them back as one finger's press, slide and
 * release. A press looks up from the object it hits for the nearest press receiver and,
 * separately, the nearest drag receiver, so a button inside a scroll view can be pressed or
 * dragged by. Once the finger has moved far enough the drag receiver takes over, and the other
 * loses its click.
 */
#include "engine/ui/input.h"

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace bv {
namespace {

constexpr float kDragThreshold = 14;  // canvas units

template <class Receiver>
std::vector<Ref<Component>> ReceiversOn(const Ref<Object>& object) {
    std::vector<Ref<Component>> receivers;
    if (!object) return receivers;
    for (const auto& component : object->Components()) {
        if (component->ActiveAndEnabled() && dynamic_cast<Receiver*>(component.get()))
            receivers.emplace_back(*component);
    }
    return receivers;
}

template <class Receiver>
Ref<Object> Nearest(Ref<Object> object) {
    while (object && ReceiversOn<Receiver>(object).empty()) object = object->Parent();
    return object;
}

template <class Receiver, class... Parameters, class... Args>
void Tell(const Ref<Object>& object, void (Receiver::*call)(Parameters...), const Args&... args) {
    for (const Ref<Component>& receiver : ReceiversOn<Receiver>(object)) {
        // The list was gathered before the first call, and an earlier receiver may have destroyed
        // a later one.
        if (receiver) Guarded(receiver->Owner(), [&] { (dynamic_cast<Receiver&>(*receiver).*call)(args...); });
    }
}

}  // namespace

Ref<Object> Input::HitTest(const Vec2& pixel) {
    Ref<Object> top;
    for (const Ref<Canvas>& canvas : Canvas::InDrawingOrder()) {
        if (!canvas->Owner().InScene().Running()) continue;
        const Vec2 point = canvas->FromPixels(pixel);
        // The walk follows the drawing order, so the last match is the topmost and the search
        // can't stop at the first.
        canvas->Walk([&](Object& object, const CanvasState& state) {
            if (!state.takesInput || !state.clip.Contains(point)) return;
            const Ref<Graphic> graphic = object.Get<Graphic>();
            if (graphic && graphic->Enabled() && graphic->raycastTarget && RectOf(object).Contains(point))
                top = object;
        });
    }
    return top;
}

Ref<Object> Input::ReceiverAt(const Vec2& pixel) {
    return Nearest<PressReceiver>(HitTest(pixel));
}

// A release that follows a press in the same call stays queued. Press, release, press, release
// thus takes three calls: the press, then release and press, then the last release.
void Input::Dispatch() {
    // A press lasts for a tick at the least, so that even the shortest tap meets a physics step.
    for (bool pressed = false; !_queue.empty() && !(pressed && _queue.front().kind == Kind::Release);) {
        // Taken out before any handler runs, so that a handler may clear the queue through
        // LiftFinger().
        const Report report = std::move(_queue.front());
        _queue.pop_front();
        pressed |= report.kind == Kind::Press;
        if (report.kind == Kind::Press) Begin(report.pixel);
        if (report.kind == Kind::Move) Slide(report.pixel);
        if (report.kind == Kind::Release) End(true);
        if (report.kind == Kind::Keys) Tell(_selected, &PressReceiver::OnTyped, report.keys);
    }
}

void Input::LiftFinger() {
    _queue.clear();
    End(false);
}

void Input::Begin(const Vec2& pixel) {
    // A second press without a release ends the first one, with no click.
    End(false);
    const Ref<Object> hit = HitTest(pixel);
    _pixel = _pressPixel = pixel;
    _down = _over = true;
    _canvas = hit ? &hit->Root() : nullptr;
    _pressed = Nearest<PressReceiver>(hit);
    _dragged = Nearest<DragReceiver>(hit);
    // Pressing the same receiver again keeps it selected, while pressing where there is none
    // deselects it.
    if (_pressed != _selected) Tell(std::exchange(_selected, _pressed), &PressReceiver::OnDeselect);
    Tell(_pressed, &PressReceiver::OnPointerDown, EventFrom(pixel));
}

void Input::Slide(const Vec2& pixel) {
    // The old pixel goes into the event for its delta, and the new one is kept even when no finger
    // is down.
    const PointerEvent event = EventFrom(std::exchange(_pixel, pixel));
    if (!_down) return;
    if (_dragged && !_dragging && Distance(event.position, event.pressPosition) > kDragThreshold) {
        _dragging = true;
        // With the press forgotten, End() has nothing to click. A slider is both receivers at
        // once, so it keeps its press.
        if (_pressed != _dragged) Tell(std::exchange(_pressed, nullptr), &PressReceiver::OnPointerUp, event);
        Tell(_dragged, &DragReceiver::OnBeginDrag, event);
    }
    if (_dragging) Tell(_dragged, &DragReceiver::OnDrag, event);
    const bool over = _pressed && ReceiverAt(pixel) == _pressed;
    // Told once each time the finger leaves. Coming back is silent, but a release there still
    // clicks.
    if (std::exchange(_over, over) && !over) Tell(_pressed, &PressReceiver::OnPointerExit, event);
}

void Input::End(bool mayClick) {
    if (!std::exchange(_down, false)) return;
    const PointerEvent event = EventFrom(_pixel);
    const Ref<Object> pressed = std::exchange(_pressed, nullptr);
    // Decided before the calls below, since a handler may move or remove what is under the finger.
    const bool click = mayClick && pressed && ReceiverAt(_pixel) == pressed;
    Tell(pressed, &PressReceiver::OnPointerUp, event);
    if (std::exchange(_dragging, false)) Tell(_dragged, &DragReceiver::OnEndDrag, event);
    if (click) Tell(pressed, &PressReceiver::OnPointerClick, event);
}

PointerEvent Input::EventFrom(const Vec2& lastPixel) const {
    const Ref<Canvas> canvas = _canvas ? _canvas->Get<Canvas>() : nullptr;
    if (!canvas) return {_pixel};
    const Vec2 position = canvas->FromPixels(_pixel);
    return {_pixel, position, position - canvas->FromPixels(lastPixel), canvas->FromPixels(_pressPixel)};
}

}  // namespace bv
