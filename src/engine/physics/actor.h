#pragma once

#include <memory>
#include <vector>

#include "engine/physics/bullet.h"
#include "engine/physics/rigid_body.h"

namespace bv {

/// A body, or a static solid, as Bullet has it.
struct Actor {
    struct Solid {
        Ref<Collider> collider;
        Convex shape;  // on the object
    };

    explicit Actor(Object& carrier, RigidBody* owner);

    /// Takes on the shapes, with the centre of mass and the inertia that they give. Each keeps its collider's
    /// layer as its user index.
    void Reshape(std::vector<Solid> newSolids);
    /// Where the centre of mass is, by the object's pose.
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
    int depth = 0;                                       // in the hierarchy
    bool simulated = false;

    Vec3 lastPosition;  // of the object, when the simulation last saw it
    Quat lastRotation;
    btTransform start, goal;  // of a kinematic body's way through this step

private:
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
};

}  // namespace bv
