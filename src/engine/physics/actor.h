#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/bullet.h"
#include "engine/physics/rigid_body.h"

namespace bv {

/// A body, or a static solid, as Bullet has it.
struct Actor {
    struct Solid {
        Ref<Collider> collider;
        Convex shape;  // on the object
        float density;
    };

    explicit Actor(Object& carrier, RigidBody* owner);

    /// Takes on the shapes, with the centre of mass and the inertia that they give. Each keeps its collider's
    /// layer as its user index.
    void Reshape(std::vector<Solid> newSolids);
    /// Gives Bullet the mass and the velocities, which are those of the centre of mass.
    void SetMotion(float mass, const Vec3& velocity, const Vec3& angularVelocity);
    /// What an impulse about the centre of mass adds to the angular velocity.
    Vec3 SpinFrom(const Vec3& angularImpulse, float mass) const;
    /// Of the centre of mass.
    Vec3 Velocity() const;
    /// Where Bullet's frame is, by the object's pose.
    btTransform PoseOfObject() const { return ToBullet(object.Position(), object.Rotation()) * massFrame; }
    bool Dynamic() const { return !bullet.isStaticOrKinematicObject(); }
    /// Null if the collider has gone since the last step began.
    Collider* SolidAt(int childIndex) const;

    Object& object;
    RigidBody* body;  // null if static
    btRigidBody bullet;
    std::vector<Solid> solids;
    btTransform massFrame = btTransform::getIdentity();  // on the object
    Vec3 unitInertia{1};                                 // for a mass of 1
    /// A point of the object that is held still. Bullet then has an unmovable body there that can only turn. A
    /// joint would give way when a long lever lands near its hinge, and throw it back.
    std::optional<Vec3> pin;
    Vec3 centreFromPin;
    int depth = 0;  // in the hierarchy
    bool simulated = false;
    bool jointed = false;  // held by a joint's constraint in this step
    float reach = 0;       // from the centre of mass to the farthest point of its solids
    float way = 0;         // how far any point of it may go in this step

    Vec3 lastPosition;  // of the object, when the simulation last saw it
    Quat lastRotation;
    btTransform start, goal;  // of a kinematic body's way through this step

private:
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
};

}  // namespace bv
