#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"

// The enemies that stand by the road, and what falls and rolls on them.
namespace bv {

class AfterKillAction {
public:
    virtual ~AfterKillAction() = default;
    virtual void AfterKill() = 0;
};

/// An enemy that strikes poses until it is killed, and then goes limp.
class EnemyKill final : public Component {
public:
    static constexpr const char* Number = "Number";
    static constexpr int kPoses = 5;

    std::vector<Ref<RigidBody>> _rigidbodies;  // at least nine; the blow lands on numbers 7 and 8

    /// Goes on to another pose. The animation calls it.
    void ChangeNumber();
    void Kill();
    bool Killed() const { return _killed; }

private:
    void OnWake() override;
    void OnTriggerEnter(Collider& other) override;
    Routine BeginPosing();

    int _lastNumber = 0;
    bool _killed = false;
};

/// Makes a killed enemy go up in a puff.
class BoomAfterKill final : public Component, public AfterKillAction {
public:
    void AfterKill() override;
};

class AnvilFall final : public Component {
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    bool _firstFall = true;
};

/// A ball that rolls toward the viewer, ever faster, until it has left the level.
class SharKiller final : public Component {
public:
    void SetForce();

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override { OnTriggerEnter(collision.other); }

    bool _isForce = false;
};

class SharKillerController final : public Component {
public:
    std::vector<Ref<SharKiller>> sharKillers;

    /// Sets them all rolling. The cauldron's animation calls it.
    void SetForce();
};

}  // namespace bv
