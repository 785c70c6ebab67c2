#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace bv {

/// A force lasts one step. The last two modes disregard the mass.
enum class ForceMode { Force, Impulse, Acceleration, VelocityChange };

/// World axes along and about which a body is held still. Combine them with `|`.
namespace Freeze {
inline constexpr int kNothing = 0, kPositionX = 1, kPositionY = 2, kPositionZ = 4;
inline constexpr int kRotationX = 8, kRotationY = 16, kRotationZ = 32;
inline constexpr int kPosition = 7, kRotation = 56;
/// Keeps it in its x-y plane.
inline constexpr int kOutOfPlane = kPositionZ | kRotationX | kRotationY;
}  // namespace Freeze

/// Makes its object, with the colliders on and below it, a rigid body.
class RigidBody final : public Component {
public:
    float mass = 1, drag = 0, angularDrag = 0.05f;
    bool useGravity = true;
    int constraints = Freeze::kNothing;
    /// Steps are split so that it never jumps over something thin. For the few bodies that play depends on.
    bool fast = false;

    /// A kinematic body follows its object and feels no force. Becoming one drops its velocity.
    bool Kinematic() const { return _kinematic; }
    RigidBody& SetKinematic(bool kinematic);

    const Vec3& Velocity() const { return _velocity; }
    void SetVelocity(const Vec3& velocity);
    /// In radians a second.
    const Vec3& AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const Vec3& velocity);

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

private:
    friend class PhysicsWorld;
    friend class Simulation;

    /// What has been applied since the last step.
    struct Push {
        Vec3 impulse, change;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnRearranged() override;
    void Apply(Push& push, const Vec3& amount, ForceMode mode) const;
    void UnsettleColliders();

    bool _kinematic = false;
    Vec3 _velocity, _angularVelocity;
    Push _linear, _angular;
    NotCloned<std::vector<Ref<Collider>>> _colliders;
};

/// Pins a point of its object's body to another body, or to the world, where that point is at the next step.
class Joint final : public Component {
public:
    Ref<RigidBody> connectedBody;
    Vec3 anchor;  // in the object's own space
    /// For a limb: how far its y axis may swing, and twist, in degrees. Without them it turns freely.
    std::optional<float> swingLimit;
    float twistLimit = 20;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bv
