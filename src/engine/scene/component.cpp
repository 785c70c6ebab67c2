/*
 * Keeps a component's callbacks in step with its state: a change of activity or enabling leads to
 * Reconcile, which compares flags and makes the wake, enable or disable calls due. SetListed
 * separately maintains the per-class lists that type searches read. Routines and delayed actions
 * are handed to Routines together with the owner.
 */
#include "engine/scene/component.h"

#include "engine/core/locator.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/routines.h"
#include "engine/scene/scheduler.h"

namespace bv {
namespace {

std::vector<ComponentKind*>& Kinds() {
    static std::vector<ComponentKind*> kinds;
    return kinds;
}

Routine CallLater(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

ComponentKind::ComponentKind(Copier copier) : copy(copier) {
    Kinds().push_back(this);
}

const std::vector<ComponentKind*>& ComponentKind::All() {
    return Kinds();
}

// The copy starts unlisted, not awake and without an owner, since those fields take their
// defaults; whoever clones it must set _owner.
Component::Component(const Component& original)
    : Entity(original), _kind(original._kind), _enabled(original._enabled) {}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Reconcile();
}

RoutineHandle Component::Run(Routine routine) {
    if (!_owner->ActiveInHierarchy()) {
        Log::Warning("{} is inactive and cannot start a routine", _owner->Path());
        return {};
    }
    return Use<Routines>().Start(std::move(routine), *_owner, this);
}

RoutineHandle Component::After(float seconds, Action action) {
    return Use<Routines>().Start(CallLater(seconds, WhileAlive(std::move(action))), *_owner, nullptr);
}

Action Component::WhileAlive(Action action) {
    return [self = Ref<Component>(this), action = std::move(action)] {
        if (self) action();
    };
}

void Component::SetListed(bool listed) {
    if (listed == (_kindIndex >= 0)) return;
    std::vector<Component*>& active = _kind->active;
    if (listed) {
        _kindIndex = static_cast<int>(active.size());
        active.push_back(this);
    } else {
        // The last entry fills the gap: removing index 0 of three moves index 2 to 0. A last entry
        // overwrites itself, so its own index is cleared only afterwards.
        active[_kindIndex] = active.back();
        active[_kindIndex]->_kindIndex = _kindIndex;
        active.pop_back();
        _kindIndex = -1;
    }
}

void Component::Reconcile() {
    if (!_awake && !_doomed && _owner->ActiveInHierarchy()) {
        _awake = true;
        Guarded(*_owner, [&] { OnWake(); });
    }
    // Worked out after OnWake, which may itself have disabled or doomed this component.
    const bool running = _enabled && !_doomed && _owner->ActiveInHierarchy();
    if (running == _running) return;
    // Set before the callback, so that a nested change made inside OnEnable or OnDisable is
    // compared with the new state.
    _running = running;
    if (running && !_started) Use<Scheduler>().QueueStart(*this);
    Guarded(*_owner, [&] { running ? OnEnable() : OnDisable(); });
}

}  // namespace bv
