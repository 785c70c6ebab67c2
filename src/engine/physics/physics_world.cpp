/*
 * Keeps the places of colliders up to date and answers rays and overlaps from them, while
 * Simulation handles solid contact. Changed colliders wait in a queue; SyncColliders settles their
 * body, world shape and tree leaf, and tells Simulation when a solid has a new local shape or a
 * static one has moved. A step syncs, lets Simulation begin, then advances, syncs and tests
 * overlaps in each sub-step, and delivers the gathered contacts last. The tree's boxes are loose,
 * so what it finds are candidates that still need an exact test.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/contacts.h"
#include "engine/physics/simulation.h"

namespace bv {

/// Every enabled collider by where it is, triggers apart from solids. Triggers and rays use this alone, so a
/// level's thousands of cubes cost the solver nothing, and a solid that moves looks among the triggers only.
class ColliderTree {
public:
    static constexpr int kSolids = 1, kTriggers = 2, kAll = kSolids | kTriggers;

    void Place(Collider& collider) {
        Collider::Presence& presence = collider._presence.value;
        // amongTriggers tells which tree holds the leaf. If the flag has changed since, the leaf
        // leaves that tree and is inserted in the other one below.
        if (presence.leaf && presence.amongTriggers != collider._trigger) Remove(collider);
        Kind& kind = _kinds[collider._trigger];
        btDbvtVolume volume = VolumeOf(presence.world);
        if (presence.leaf) {
            // The stored box changes when the new one sticks out of it, and is then grown by
            // kSlack, so small moves cost no tree work.
            kind.tree.update(static_cast<btDbvtNode*>(presence.leaf), volume, kSlack);
        } else {
            presence.leaf = kind.tree.insert(volume, &collider);
            presence.amongTriggers = collider._trigger;
            ++kind.inserted;
        }
    }

    void Remove(Collider& collider) {
        void* leaf = std::exchange(collider._presence.value.leaf, nullptr);
        if (leaf) _kinds[collider._presence.value.amongTriggers].tree.remove(static_cast<btDbvtNode*>(leaf));
    }

    /// A level is added from left to right, which leaves a tree lopsided.
    void Balance() {
        for (Kind& kind : _kinds) {
            // Rebuilds once at least half the leaves, and no fewer than 100, came in since the
            // last time: with 1000 leaves, 499 insertions wait and 500 do not.
            if (kind.inserted < 100 || kind.inserted * 2 < kind.tree.m_leaves) continue;
            kind.tree.optimizeTopDown(4);
            kind.inserted = 0;
        }
    }

    // Both trees are walked with the same _stack, so a visit must not start another query or
    // change the trees.
    template <class Visit>
    void Query(const btDbvtVolume& volume, Visit visit, int among = kAll) {
        struct Visitor : btDbvt::ICollide {
            explicit Visitor(Visit& call) : visit(call) {}
            void Process(const btDbvtNode* leaf) override { visit(*static_cast<Collider*>(leaf->data)); }
            Visit& visit;
        } visitor(visit);
        for (int trigger = 0; trigger < 2; ++trigger) {
            const btDbvt& tree = _kinds[trigger].tree;
            if (among & (trigger ? kTriggers : kSolids))
                tree.collideTVNoStackAlloc(tree.m_root, volume, _stack, visitor);
        }
    }

    static btDbvtVolume VolumeOf(const Convex& shape) {
        const Bounds bounds = shape.Enclosure();
        return btDbvtVolume::FromCE(ToBullet(bounds.centre), ToBullet(bounds.extent));
    }

private:
    static constexpr double kSlack = 1;

    struct Kind {
        btDbvt tree;
        int inserted = 0;
    };

    std::array<Kind, 2> _kinds;  // solids, then triggers
    btNodeStack _stack;
};

PhysicsWorld::PhysicsWorld()
    : _tree(std::make_unique<ColliderTree>()),
      _contacts(std::make_unique<Contacts>()),
      _simulation(std::make_unique<Simulation>(*this)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::IgnoreLayers(int a, int b) {
    // Both bits are set because LayersMeet looks at one side; at() throws on a layer out of range.
    _ignored.at(a) |= 1u << b;
    _ignored.at(b) |= 1u << a;
}

std::optional<RayHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance) {
    SyncColliders();
    // The cap keeps the default infinite distance out of the box, where infinity times a zero
    // component would be NaN.
    const Vec3 along = Normalized(direction), end = origin + along * std::min(maxDistance, 1e5f);
    std::optional<RayHit> nearest;
    const auto volume = btDbvtVolume::FromMM(ToBullet(glm::min(origin, end)), ToBullet(glm::max(origin, end)));
    _tree->Query(volume, [&](Collider& collider) {
        if (collider.Owner().Layer() == kLayerSkippedByRays) return;
        const std::optional<float> distance = collider._presence.value.world.Cast(origin, along);
        if (!distance || *distance > maxDistance) return;
        // Equal distances go to the lower serial, so the answer does not hang on the order in
        // which the tree is walked.
        if (!nearest ||
            std::pair(*distance, collider.Serial()) < std::pair(nearest->distance, nearest->collider->Serial())) {
            nearest = {collider, origin + along * *distance, *distance};
        }
    });
    return nearest;
}

void PhysicsWorld::Step() {
    SyncColliders();
    const int subSteps = _simulation->Begin();
    for (int done = 1; done <= subSteps; ++done) {
        _simulation->Advance(done, subSteps, *_contacts);
        SyncColliders();
        // With three sub-steps, the first two test the fast bodies and the third tests them all.
        FindOverlaps(done < subSteps);
    }
    _contacts->Deliver();
}

void PhysicsWorld::FindOverlaps(bool fastOnly) {
    for (const auto& [id, mover] : _movers) {
        const Collider::Presence& own = mover->_presence.value;
        if (fastOnly && !own.body->fast) continue;
        const auto meet = [&, &collider = *mover](Collider& other) {
            const Collider::Presence& theirs = other._presence.value;
            // Pairs on one body drop out, which also covers the collider meeting itself in its own
            // query. Two moving colliders can be noted twice, once from each side.
            if ((collider._trigger || other._trigger) && theirs.body != own.body &&
                LayersMeet(collider.Owner().Layer(), other.Owner().Layer()) && own.world.Overlaps(theirs.world)) {
                _contacts->NoteOverlap(collider, other);
            }
        };
        _tree->Query(ColliderTree::VolumeOf(own.world), meet,
                     mover->_trigger ? ColliderTree::kAll : ColliderTree::kTriggers);
    }
}

void PhysicsWorld::Add(Collider& collider) {
    collider._presence.value.id = _nextId++;
    collider.Unsettle();
}

void PhysicsWorld::Queue(Collider& collider) {
    if (!std::exchange(collider._presence.value.queued, true)) _queued.emplace_back(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    // Release needs the id to find the collider among the movers, so the id is cleared last. A
    // queued entry may stay, since SyncColliders skips id 0.
    Release(collider);
    _tree->Remove(collider);
    collider._presence.value.id = 0;
}

/// Takes the collider from its body, or from among the static solids.
void PhysicsWorld::Release(Collider& collider) {
    Collider::Presence& presence = collider._presence.value;
    _movers.erase(presence.id);
    _simulation->Remove(collider);
    if (const Ref<RigidBody> body = std::exchange(presence.body, nullptr)) {
        std::erase(body->_colliders.value, Ref<Collider>(collider));
        _simulation->Queue(*body);
    }
}

void PhysicsWorld::SyncColliders() {
    for (const Ref<Collider>& collider : _queued) {
        if (!collider) continue;
        collider->_presence.value.queued = false;
        if (collider->_presence.value.id != 0) Sync(*collider);
    }
    _queued.clear();
    _tree->Balance();
}

void PhysicsWorld::Sync(Collider& collider) {
    Collider::Presence& presence = collider._presence.value;
    const bool settled = std::exchange(presence.settled, true);
    if (!settled) {
        Release(collider);
        presence.body = collider.Body();
        if (presence.body) {
            presence.body->_colliders.value.emplace_back(collider);
            _movers[presence.id] = &collider;
        }
    }
    presence.world = collider.InWorld();
    _tree->Place(collider);
    if (collider._trigger) return;

    const Convex local = collider.On(presence.body ? presence.body->Owner() : collider.Owner());
    // A solid riding on its body keeps the same local shape, so it costs no rebuild. A static
    // solid is measured against its own object, so moving it without resizing it ends in Move
    // below.
    if (!settled || !local.Resembles(presence.local)) {
        presence.local = local;
        presence.body ? _simulation->Queue(*presence.body) : _simulation->Queue(collider);
    } else if (!presence.body) {
        _simulation->Move(collider);
    }
}

void PhysicsWorld::Queue(RigidBody& body) {
    _simulation->Queue(body);
}

void PhysicsWorld::Remove(RigidBody& body) {
    _simulation->Remove(body);
}

void PhysicsWorld::Add(Joint& joint) {
    _simulation->Add(joint);
}

void PhysicsWorld::Remove(Joint& joint) {
    _simulation->Remove(joint);
}

}  // namespace bv
