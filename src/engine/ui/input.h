#pragma once

#include <deque>
#include <string>

#include "engine/scene/object.h"

namespace bv {

struct PointerEvent {
    Vec2 pixel;
    // In the space of the canvas that was pressed.
    Vec2 position, delta, pressPosition;
};

/// For a component that answers a finger on its object's graphics, or on those below it that nothing nearer
/// answers.
class PressReceiver {
public:
    virtual ~PressReceiver() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The finger has slid off.
    virtual void OnPointerExit(const PointerEvent&) {}
    /// Down and up on it, without a drag that something else took.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// Something else has been pressed since.
    virtual void OnDeselect() {}
    /// Keys, while it is what was pressed last: text, "\b" or "\n".
    virtual void OnTyped(const std::string& /*keys*/) {}
};

class DragReceiver {
public:
    virtual ~DragReceiver() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// The one finger, and the keys. What the platform reports is kept until the next tick. Reach it with
/// `Use<Input>()`.
class Input {
public:
    // In pixels of the screen.
    void Press(const Vec2& pixel) { _queue.push_back({Kind::Press, pixel}); }
    void Move(const Vec2& pixel) { _queue.push_back({Kind::Move, pixel}); }
    void Release() { _queue.push_back({Kind::Release}); }
    void Type(std::string keys) { _queue.push_back({Kind::Keys, {}, std::move(keys)}); }
    /// Ends a press at once, without a click.
    void LiftFinger();

    bool FingerDown() const { return _down; }
    const Vec2& FingerPixel() const { return _pixel; }
    /// The object whose graphic a finger there would land on. Scenes that are not running take none.
    static Ref<Object> HitTest(const Vec2& pixel);
    /// The object that would be told of a press there.
    static Ref<Object> ReceiverAt(const Vec2& pixel);

    void Dispatch();

private:
    enum class Kind { Press, Move, Release, Keys };
    struct Report {
        Kind kind;
        Vec2 pixel;
        std::string keys;
    };

    void Begin(const Vec2& pixel);
    void Slide(const Vec2& pixel);
    void End(bool mayClick);
    PointerEvent EventFrom(const Vec2& lastPixel) const;

    std::deque<Report> _queue;
    Ref<Object> _pressed, _dragged, _selected, _canvas;
    Vec2 _pixel, _pressPixel;
    bool _down = false, _over = false, _dragging = false;
};

}  // namespace bv
