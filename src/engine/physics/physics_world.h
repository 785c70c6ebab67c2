#pragma once

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/locator.h"
#include "engine/physics/rigid_body.h"

namespace bv {

class ColliderTree;
class Contacts;
class Simulation;

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance;
};

/// All colliders and bodies. Reach it with `Physics()`.
class PhysicsWorld {
public:
    static constexpr int kLayerSkippedByRays = 2;

    Vec3 gravity{0, -9.81f, 0};

    PhysicsWorld();
    ~PhysicsWorld();

    /// From now on things on the two layers pass through each other, and set off no triggers.
    void IgnoreLayers(int a, int b);
    bool LayersMeet(int a, int b) const { return !(_ignored[a] >> b & 1); }

    /// The nearest hit, triggers included, but not of a collider that the ray starts inside.
    std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction,
                                  float maxDistance = std::numeric_limits<float>::infinity());

    // For the engine.
    void Step();
    void Add(Collider& collider);
    void Queue(Collider& collider);
    void Remove(Collider& collider);
    void Queue(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);

private:
    void SyncColliders();
    void Sync(Collider& collider);
    void Release(Collider& collider);
    void FindOverlaps(bool fastOnly);

    std::array<std::uint32_t, Object::kLayerCount> _ignored{};
    std::uint64_t _nextId = 1;
    std::vector<Ref<Collider>> _queued;
    std::map<std::uint64_t, Collider*> _movers;  // the colliders that have a body, by id
    std::unique_ptr<ColliderTree> _tree;
    std::unique_ptr<Contacts> _contacts;
    std::unique_ptr<Simulation> _simulation;
};

inline PhysicsWorld& Physics() {
    return Use<PhysicsWorld>();
}

}  // namespace bv
