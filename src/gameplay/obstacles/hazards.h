#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

// Obstacles that catch, carry, kill or stop the hero.
namespace bv {

class Control;

/// The trigger under a press. Its parent has the press's animator, and somewhere below that are its particles.
class PressKilling final : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// Takes the hero off his blade, and carries him on its child "DotMove" for as long as its animation says.
class FlyPlayer final : public Component {
public:
    /// Lets him go. The animation calls it.
    void FinishMove();

private:
    void OnTriggerEnter(Collider& other) override;
    Routine Carry();

    Ref<Control> _control;
    RoutineHandle _carry;
    bool _isTriger = false;  // the ride is over
};

/// On a trigger tagged "PowerObstacle", which knocks the hero back. Stops the obstacle once it has hit him or his
/// blade.
class PowerObstacleMono final : public Component {
public:
    static constexpr const char* ParameterName = "StopAnimation";

private:
    void OnStart() override { _animator = Owner().Parent()->GetInParent<Animator>(); }
    void OnTriggerEnter(Collider& other) override;

    Ref<Animator> _animator;
};

class KillDeadZone final : public Component {
public:
    /// Makes the oldest zone tagged "Fail" harmless.
    void KillDeadthZone();
};

/// A stretch of the level, from this object on, that is no place to be revived in: the ground there moves, crumbles
/// or is struck. A blade that begins on it counts as having begun at the refuge.
class UnsafeStretch final : public Component {
public:
    float length = 0;
    Ref<Object> refuge;

private:
    void OnFrame() override;
};

}  // namespace bv
