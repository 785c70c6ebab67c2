#pragma once

#include <vector>

#include "engine/physics/convex.h"
#include "engine/scene/object.h"

namespace bv {

class RigidBody;

/// A solid or a trigger. It belongs to the nearest body on or above its object, and without one is static.
/// Sizes are in the object's own space, and so follow its scale.
class Collider : public Component {
public:
    const std::string& Tag() const { return Owner().Tag(); }
    /// Empty if it is static.
    Ref<RigidBody> Body() const;
    Bounds WorldBounds() const;

    bool IsTrigger() const { return _trigger; }
    Collider& SetTrigger(bool trigger = true);
    const Vec3& Centre() const { return _centre; }
    Collider& SetCentre(const Vec3& centre);
    /// Two surfaces that touch use the means of their values. A body has those of its first solid.
    Collider& SetSurface(float friction, float bounciness = 0);
    /// How much of its body's mass it carries for its size; the others have 1.
    Collider& SetDensity(float density);

protected:
    /// Its extent and radius under that scale.
    virtual Convex Sized(const Vec3& scale) const = 0;
    void Changed();

private:
    friend class PhysicsWorld;
    friend class Simulation;
    friend class Contacts;
    friend class ColliderTree;
    friend class RigidBody;

    /// How the physics world knows it.
    struct Presence {
        std::uint64_t id = 0;  // new whenever it is enabled, so that it enters again; 0 while it is absent
        void* leaf = nullptr;
        bool amongTriggers = false;  // the tree that the leaf is in
        Ref<RigidBody> body;
        Convex world, local;  // the latter on the object of its body
        bool queued = false, settled = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { Changed(); }
    void OnRearranged() override { Unsettle(); }
    /// Has its body, kind and layer looked at again.
    void Unsettle();
    Convex InWorld() const;
    Convex On(const Object& carrier) const;

    Vec3 _centre;
    bool _trigger = false;
    float _friction = 0.6f, _bounciness = 0, _density = 1;
    NotCloned<Presence> _presence;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(const Vec3& size = Vec3(1)) : _size(size) {}

    const Vec3& Size() const { return _size; }
    BoxCollider& SetSize(const Vec3& size);

private:
    Convex Sized(const Vec3& scale) const override;

    Vec3 _size;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : _radius(radius) {}

    float Radius() const { return _radius; }
    SphereCollider& SetRadius(float radius);

private:
    Convex Sized(const Vec3& scale) const override;

    float _radius;
};

/// Along the object's y axis. The height includes both caps.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 1) : _radius(radius), _height(height) {}

    /// Moves the lower end up by a length that does not follow the scale.
    CapsuleCollider& SetFootClearance(float clearance);

private:
    Convex Sized(const Vec3& scale) const override;

    float _radius, _height, _clearance = 0;
};

/// Two solids in touch, as one of them sees it.
struct Collision {
    Collider& own;
    Collider& other;
    const std::vector<Vec3>& points;
};

}  // namespace bv
