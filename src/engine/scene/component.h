#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace bv {

class Collider;
class Component;
class Object;
struct Collision;

/// What all components of one class share.
struct ComponentKind {
    using Copier = std::unique_ptr<Component> (*)(const Component&);

    explicit ComponentKind(Copier copier);
    static const std::vector<ComponentKind*>& All();

    Copier copy;                     // null if the class cannot be cloned
    std::vector<Component*> active;  // those on active objects, in no order
};

/// The calls that come round in every tick.
enum class Phase : std::uint8_t { Step, Frame, Animate, Layout, Count };

/// A piece of behaviour on an object, which owns it. Override the calls that matter; the others cost nothing.
/// An exception ends only the call or routine that it came from, and is logged.
class Component : public Entity {
public:
    Object& Owner() const { return *_owner; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool ActiveAndEnabled() const { return _running; }

    /// Runs the routine up to its first wait. It stops when the object is deactivated or destroyed, but not when
    /// this component is merely disabled. An inactive object starts none.
    RoutineHandle Run(Routine routine);
    void StopRoutines() { ++_routineEpoch; }
    /// Calls the action after that much scaled time, even if the object has been deactivated since.
    RoutineHandle After(float seconds, Action action);
    /// Wraps a completion that captures `this`, so that it does nothing once this component is gone.
    Action WhileAlive(Action action);

protected:
    Component() = default;
    Component(const Component& original);

    /// Once, when the object is first active, even if this component is disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first step or frame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it has woken.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // Contacts of the object's colliders, and of all colliders of its body. Disabled components get them too.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    // For the engine's own components, which mirror their object in some other system.
    virtual void OnAttach() {}
    /// The object or one of its ancestors has a new parent, or the object a new layer.
    virtual void OnRearranged() {}
    /// The object itself has a new parent.
    virtual void OnNewParent(bool /*keptWorldPose*/) {}
    /// The world pose has changed since it was last read.
    virtual void OnMoved() {}

private:
    friend class Object;
    friend class Scheduler;
    friend class Routines;
    friend class Contacts;
    friend struct Task;
    friend struct ObjectFactory;
    friend void DestroyNow(Ref<Object> object);
    friend void DestroyNow(Ref<Component> component);

    // Not overriding one of these takes the component off that phase's list.
    virtual void OnStep() { Leave(Phase::Step); }
    virtual void OnFrame() { Leave(Phase::Frame); }
    /// After the frame's routines.
    virtual void OnAnimate() { Leave(Phase::Animate); }
    /// Last before drawing.
    virtual void OnLayout() { Leave(Phase::Layout); }

    void Leave(Phase phase) { _phasesLeft |= 1 << static_cast<int>(phase); }
    bool HasLeft(Phase phase) const { return _phasesLeft & (1 << static_cast<int>(phase)); }
    void SetListed(bool listed);
    /// Makes the wake, enable or disable calls that the present state asks for.
    void Reconcile();

    Object* _owner = nullptr;
    ComponentKind* _kind = nullptr;
    int _kindIndex = -1;
    std::uint32_t _routineEpoch = 0;
    std::uint8_t _phasesLeft = 0;
    bool _enabled = true, _awake = false, _running = false, _started = false, _doomed = false;
};

}  // namespace bv
