/*
 * Stores velocities and pushes until the next step reads them, and tells the physics world when a
 * body or joint comes, goes or changes. Enabling or disabling a body also unsettles the colliders
 * on and below it, since they may now belong to another body.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/clock.h"
#include "engine/physics/physics_world.h"

namespace bv {

RigidBody& RigidBody::SetKinematic(bool kinematic) {
    if (std::exchange(_kinematic, kinematic) == kinematic) return *this;
    _velocity = _angularVelocity = {};
    _linear = _angular = {};
    if (ActiveAndEnabled()) Physics().Queue(*this);
    return *this;
}

void RigidBody::SetVelocity(const Vec3& velocity) {
    if (!_kinematic) _velocity = velocity;
}

void RigidBody::SetAngularVelocity(const Vec3& velocity) {
    if (!_kinematic) _angularVelocity = velocity;
}

void RigidBody::AddForce(const Vec3& force, ForceMode mode) {
    Apply(_linear, force, mode);
}

void RigidBody::AddTorque(const Vec3& torque, ForceMode mode) {
    Apply(_angular, torque, mode);
}

void RigidBody::Apply(Push& push, const Vec3& amount, ForceMode mode) const {
    if (_kinematic) return;
    const bool lasting = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    // An impulse is divided by the mass at the step, a change is not: on a mass of 2, a linear
    // Impulse of 6 adds 3, as does a VelocityChange of 3.
    const bool byMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    (byMass ? push.impulse : push.change) += lasting ? amount * kTickSeconds : amount;
}

void RigidBody::OnEnable() {
    UnsettleColliders();
    Physics().Queue(*this);
}

void RigidBody::OnDisable() {
    UnsettleColliders();
    Physics().Remove(*this);
}

void RigidBody::OnRearranged() {
    if (ActiveAndEnabled()) Physics().Queue(*this);
}

void RigidBody::UnsettleColliders() {
    for (const Ref<Collider>& collider : Owner().GetAllInChildren<Collider>()) collider->Unsettle();
}

void Joint::OnEnable() {
    Physics().Add(*this);
}

void Joint::OnDisable() {
    Physics().Remove(*this);
}

}  // namespace bv
