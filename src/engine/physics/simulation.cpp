/*
 * Runs the solid side of a step on Bullet, with an Actor standing for each body or static solid,
 * found by the serial of its source. Begin rebuilds what was queued, ties joints, sets velocities
 * and picks the number of sub-steps from the fast bodies. Advance must then be called once for
 * each, in order, as the first and last have extra work. Slow bodies with nothing near them coast:
 * they stand still until the last sub-step. Advance writes poses and velocities back to the
 * objects and passes contact points to Contacts.
 */
#include "engine/physics/simulation.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>

#include "engine/core/clock.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics_world.h"

namespace bv {
namespace {

constexpr float kMaxAngularSpeed = 7;  // radians a second
constexpr float kMaxSpeed = 450;
constexpr float kLongestSubStep = 0.5f;  // how far a fast body may move in one
constexpr int kMaxSubSteps = 16;
constexpr double kTeleportDistance = 8;  // a kinematic body that moves farther in a step pushes nothing
constexpr double kTouchDistance = 0.02;
constexpr double kClearance = 0.25;  // kept between a coasting body and anything else, beyond their ways

Actor& ActorOf(const void* collisionObject) {
    return *static_cast<Actor*>(static_cast<const btCollisionObject*>(collisionObject)->getUserPointer());
}

// Gives 1 for a free axis and 0 for a frozen one. The rotation bits must be shifted down by 3
// first: kOutOfPlane is 28, which leaves sliding at (1, 1, 0), and 28 >> 3 is 3, which leaves
// turning at (0, 0, 1).
Vec3 FreeAxes(int frozen) {
    return {!(frozen & 1), !(frozen & 2), !(frozen & 4)};
}

Vec3 Damped(const Vec3& velocity, float drag, float limit) {
    // The floor of 0 makes strong drag stop a body rather than turn it back.
    const Vec3 damped = velocity * std::max(0.f, 1 - drag * kTickSeconds);
    const float speed = glm::length(damped);
    return speed > limit ? damped * (limit / speed) : damped;
}

/// The parts of a compound are asked about one by one.
bool ShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
    // The user index of a shape is its layer. A compound passes whole, and Bullet asks again for
    // its parts through gCompoundChildShapePairCallback.
    return a->isCompound() || b->isCompound() || Physics().LayersMeet(a->getUserIndex(), b->getUserIndex());
}

/// How far the fastest point of a body goes in a step. Triggers and other bodies that ride on it count too.
float WayOf(const Actor& actor) {
    const Vec3 centre = FromBullet(actor.bullet.getCenterOfMassPosition());
    float reach = 0;
    for (const Ref<Collider>& collider : actor.object.GetAllInChildren<Collider>()) {
        if (!collider->Enabled()) continue;
        const Bounds bounds = collider->WorldBounds();
        // The farthest corner of the bounds from the centre of mass: bounds centred 3 away on x,
        // with an extent of 1 each way, give (4, 1, 1), a reach of about 4.24.
        reach = std::max(reach, glm::length(glm::abs(bounds.centre - centre) + bounds.extent));
    }
    const double speed =
        actor.bullet.getLinearVelocity().length() + actor.bullet.getAngularVelocity().length() * reach;
    return static_cast<float>(speed) * kTickSeconds;
}

/// How far the farthest point of its solids goes in a step, at its present speed.
float RoughWayOf(const Actor& actor) {
    const double speed =
        actor.bullet.getLinearVelocity().length() + actor.bullet.getAngularVelocity().length() * actor.reach;
    return static_cast<float>(speed) * kTickSeconds;
}

/// What it occupies in the step, grown by that much.
btDbvtVolume SweptVolume(const Actor& actor, btScalar margin) {
    const btRigidBody& bullet = actor.bullet;
    btVector3 low, high;
    bullet.getCollisionShape()->getAabb(bullet.getWorldTransform(), low, high);
    const btVector3 travel = bullet.getLinearVelocity() * kTickSeconds;
    // Grows the box on the side it travels to: 0 to 1 with a travel of 2 becomes 0 to 3. Turning
    // is not in it, so the margin must cover that.
    low.setMin(low + travel);
    high.setMax(high + travel);
    const btVector3 grown(margin, margin, margin);
    return btDbvtVolume::FromMM(low - grown, high + grown);
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace

Simulation::Simulation(const PhysicsWorld& physics)
    : _physics(physics),
      _configuration(SmallPools()),
      _dispatcher(&_configuration),
      _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
    // Bullet then leaves the boxes of resting static bodies alone, which is why Move refreshes
    // them itself.
    _world.setForceUpdateAllAabbs(false);
    // Pairs are found once a step, tree against tree, rather than for each body as it moves.
    _broadphase.m_deferedcollide = true;
    _world.getPairCache()->setOverlapFilterCallback(this);
    _world.getSolverInfo().m_restitutionVelocityThreshold = 4;
    _dispatcher.setDispatcherFlags(0);  // contacts break at a fixed distance, however large the shapes
    // These callbacks are Bullet globals and hold for the whole process, so ShapesMeet asks
    // Physics() rather than _physics.
    gCompoundChildShapePairCallback = ShapesMeet;
    gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return (a->getFriction() + b->getFriction()) / 2;
    };
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return (a->getRestitution() + b->getRestitution()) / 2;
    };
}

Simulation::~Simulation() {
    // Links go first, as their constraints refer to the bodies of the actors.
    for (auto& [serial, link] : _links) Disconnect(link);
    for (auto& [serial, actor] : _actors) Withdraw(*actor);
}

bool Simulation::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const Actor &first = ActorOf(a->m_clientObject), &second = ActorOf(b->m_clientObject);
    return (first.Dynamic() || second.Dynamic()) &&
           ShapesMeet(first.bullet.getCollisionShape(), second.bullet.getCollisionShape());
}

Actor* Simulation::Find(const Component* source) const {
    const auto found = source ? _actors.find(source->Serial()) : _actors.end();
    return found == _actors.end() ? nullptr : found->second.get();
}

void Simulation::Move(Collider& staticSolid) {
    if (Actor* actor = Find(&staticSolid)) {
        actor->bullet.setCenterOfMassTransform(actor->PoseOfObject());
        _world.updateSingleAabb(&actor->bullet);
    }
}

void Simulation::Remove(Component& source) {
    _queued.erase(source.Serial());
    if (auto link = _links.extract(source.Serial())) Disconnect(link.mapped());
    // The extracted node keeps the actor alive until the links that point to it have let go.
    // Disconnect may queue a pinned body again; Begin passes over it if it is no longer active.
    if (const auto actor = _actors.extract(source.Serial())) {
        for (auto& [serial, link] : _links) {
            if (link.own == actor.mapped().get() || link.other == actor.mapped().get()) Disconnect(link);
        }
        Withdraw(*actor.mapped());
    }
}

void Simulation::Withdraw(Actor& actor) {
    if (!std::exchange(actor.simulated, false)) return;
    // A body taken out in mid-coast would otherwise keep the static flag that Coast gave it, and
    // Advance would still rescale its velocity.
    if (std::erase(_coasting, &actor)) actor.bullet.setCollisionFlags(0);
    _world.removeRigidBody(&actor.bullet);
    if (actor.body) std::erase(_bodies, &actor);
}

void Simulation::Rebuild(Component& source) {
    auto* body = dynamic_cast<RigidBody*>(&source);
    std::unique_ptr<Actor>& slot = _actors[source.Serial()];
    if (!slot) slot = std::make_unique<Actor>(source.Owner(), body);
    Actor& actor = *slot;
    // Taken out before shape, mass and flags change, since Bullet files a body as static or not
    // when it is added.
    Withdraw(actor);

    std::vector<Actor::Solid> solids;
    for (const auto& collider : body ? body->_colliders.value : std::vector{Ref(source).As<Collider>()}) {
        if (!collider->_trigger) solids.push_back({collider, collider->_presence.value.local, collider->_density});
    }
    actor.Reshape(std::move(solids));
    if (!actor.solids.empty()) {
        actor.bullet.setFriction(actor.solids[0].collider->_friction);
        actor.bullet.setRestitution(actor.solids[0].collider->_bounciness);
    }

    const bool dynamic = body && !body->_kinematic;
    // The mass of 1 merely marks it as movable, as PrepareDynamic passes on the real one each
    // step. A mass of 0 raises Bullet's static flag, so the flags must be set after this.
    actor.bullet.setMassProps(dynamic ? 1 : 0, dynamic ? btVector3(1, 1, 1) : btVector3(0, 0, 0));
    actor.bullet.setCollisionFlags(dynamic ? 0
                                   : body  ? btCollisionObject::CF_KINEMATIC_OBJECT
                                           : btCollisionObject::CF_STATIC_OBJECT);
    actor.bullet.setCenterOfMassTransform(actor.start = actor.goal = actor.PoseOfObject());
    if (body) actor.bullet.forceActivationState(DISABLE_DEACTIVATION);
    // A kinematic body without solids stays out of the world and of _bodies, yet a joint can still
    // hang on it; Connect poses it then.
    if (!dynamic && actor.solids.empty()) return;

    actor.simulated = true;
    _world.addRigidBody(&actor.bullet);
    if (!body) return;
    actor.depth = 0;
    for (Ref<Object> above = actor.object.Parent(); above; above = above->Parent()) ++actor.depth;
    // Sorted so that parents come before children, because Advance writes poses in this order and
    // moving a parent carries its children along.
    _bodies.insert(std::ranges::upper_bound(_bodies, actor.depth, {}, &Actor::depth), &actor);
}

int Simulation::Begin() {
    for (const auto& [serial, source] : std::exchange(_queued, {})) {
        if (source && source->ActiveAndEnabled()) Rebuild(*source);
    }
    for (Actor* actor : _bodies) actor->jointed = false;
    for (auto& [serial, link] : _links) Connect(link);
    float longestWay = 0;
    for (Actor* actor : _bodies) {
        // The pose differs when something other than the write-back in Advance has moved the
        // object, HoldAtPin included.
        const bool moved =
            actor->object.Position() != actor->lastPosition || actor->object.Rotation() != actor->lastRotation;
        actor->Dynamic() ? PrepareDynamic(*actor, moved) : PrepareKinematic(*actor, moved);
        const bool fast = actor->body->fast && actor->Dynamic();
        actor->way = fast ? WayOf(*actor) : RoughWayOf(*actor);
        if (!actor->Dynamic())
            actor->way += static_cast<float>(actor->start.getOrigin().distance(actor->goal.getOrigin()));
        if (fast) longestWay = std::max(longestWay, actor->way);
    }
    // A way of 3.2 gives 3.2 / 0.5 = 6.4, so 7 sub-steps. Beyond a way of 8 the cap of 16 holds
    // and each covers more than 0.5; with no fast body there is 1.
    const int subSteps = std::clamp(static_cast<int>(std::ceil(longestWay / kLongestSubStep)), 1, kMaxSubSteps);
    _coasting.clear();
    if (subSteps > 1) FindCoasting();
    return subSteps;
}

/// Those that may coast are dynamic, slow and free, and on a layer that meets none of the others that coast: of
/// two layers that meet, the one with more bodies. The rest are looked at as they move.
void Simulation::FindCoasting() {
    const auto LayerOf = [](const Actor& actor) { return actor.bullet.getCollisionShape()->getUserIndex(); };
    const auto free = [](const Actor& actor) {
        return actor.Dynamic() && !actor.body->fast && !actor.pin && !actor.jointed &&
               !actor.bullet.getCollisionShape()->isCompound();
    };
    std::array<int, 32> freeOnLayer{};
    for (const Actor* actor : _bodies) {
        if (free(*actor)) ++freeOnLayer.at(LayerOf(*actor));
    }
    std::array<bool, 32> coasts{};
    // A layer's sole free body has no other free one to meet there, so the layer may coast even if
    // it meets itself.
    for (int layer = 0; layer < 32; ++layer)
        coasts[layer] = freeOnLayer[layer] == 1 || (freeOnLayer[layer] > 1 && !_physics.LayersMeet(layer, layer));
    // If layers 3 and 5 meet, with 2 and 10 free bodies, 3 drops out; on a tie the higher layer
    // does. What remains cannot meet among itself, so Clear need not compare coasting bodies with
    // one another.
    for (int a = 0; a < 32; ++a) {
        for (int b = a + 1; b < 32; ++b) {
            if (coasts[a] && coasts[b] && _physics.LayersMeet(a, b))
                coasts[freeOnLayer[a] < freeOnLayer[b] ? a : b] = false;
        }
    }

    std::vector<Actor*> movers;
    for (Actor* actor : _bodies) {
        if (!free(*actor) || !coasts[LayerOf(*actor)]) movers.push_back(actor);
    }
    // The broadphase keeps what has not moved of late apart from the rest. Static solids that have moved are few.
    std::vector<btBroadphaseProxy*> moved;
    for (int stage = 0; stage < btDbvtBroadphase::STAGECOUNT; ++stage) {
        for (btDbvtProxy* proxy = _broadphase.m_stageRoots[stage]; proxy; proxy = proxy->links[1]) {
            if (!ActorOf(proxy->m_clientObject).body) moved.push_back(proxy);
        }
    }
    // A candidate that is not clear moves in sub-steps, yet need not join the movers: its layer
    // meets no other that coasts.
    for (Actor* actor : _bodies) {
        if (free(*actor) && coasts[LayerOf(*actor)] && Clear(*actor, movers, moved)) _coasting.push_back(actor);
    }
}

/// Whether nothing that it could meet comes near it in this step, however the step is split. Bodies that do not
/// coast move as they like, and static solids stand still.
bool Simulation::Clear(Actor& actor, const std::vector<Actor*>& movers,
                       const std::vector<btBroadphaseProxy*>& moved) {
    btBroadphaseProxy* own = actor.bullet.getBroadphaseHandle();
    const btDbvtVolume swept = SweptVolume(actor, actor.way + kClearance);
    for (Actor* mover : movers) {
        if (mover->simulated && Intersect(swept, SweptVolume(*mover, mover->way)) &&
            needBroadphaseCollision(own, mover->bullet.getBroadphaseHandle())) {
            return false;
        }
    }
    for (btBroadphaseProxy* solid : moved) {
        const btDbvtVolume volume = btDbvtVolume::FromMM(solid->m_aabbMin, solid->m_aabbMax);
        if (Intersect(swept, volume) && needBroadphaseCollision(own, solid)) return false;
    }
    struct Meeting : btDbvt::ICollide {
        Meeting(const Simulation& simulation, btBroadphaseProxy* own) : simulation(simulation), own(own) {}
        void Process(const btDbvtNode* leaf) override {
            auto* other = static_cast<btBroadphaseProxy*>(leaf->data);
            met = met || (!ActorOf(other->m_clientObject).body && simulation.needBroadphaseCollision(own, other));
        }
        const Simulation& simulation;
        btBroadphaseProxy* own;
        bool met = false;
    } meeting(*this, own);
    const btDbvt& still = _broadphase.m_sets[1];
    still.collideTVNoStackAlloc(still.m_root, swept, _stack, meeting);
    return !meeting.met;
}

/// A coasting body is held as though it were fixed until the last sub-step, and then goes as far in it as it
/// would have gone in all of them.
void Simulation::Coast(int subStep, int subSteps) {
    for (Actor* actor : _coasting) {
        btRigidBody& bullet = actor->bullet;
        if (subStep == 1) bullet.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        if (subStep == subSteps) {
            bullet.setCollisionFlags(0);
            // With 4 sub-steps a speed of 8 becomes 32 for a quarter of the tick, the same way as
            // 8 for a whole one. Advance divides it again afterwards.
            bullet.setLinearVelocity(bullet.getLinearVelocity() * subSteps);
            bullet.setAngularVelocity(bullet.getAngularVelocity() * subSteps);
        }
    }
}

void Simulation::PrepareKinematic(Actor& actor, bool moved) {
    // Last step's goal is where this one starts, so an object that has not moved gets a velocity
    // of zero.
    actor.start = actor.goal;
    if (moved) actor.goal = actor.PoseOfObject();
    if (actor.start.getOrigin().distance(actor.goal.getOrigin()) > kTeleportDistance) actor.start = actor.goal;
    btVector3 velocity, angularVelocity;
    btTransformUtil::calculateVelocity(actor.start, actor.goal, kTickSeconds, velocity, angularVelocity);
    actor.bullet.setLinearVelocity(velocity);
    actor.bullet.setAngularVelocity(angularVelocity);
    actor.lastPosition = actor.object.Position();
    actor.lastRotation = actor.object.Rotation();
}

void Simulation::PrepareDynamic(Actor& actor, bool moved) {
    RigidBody& body = *actor.body;
    btRigidBody& bullet = actor.bullet;
    if (moved) bullet.setCenterOfMassTransform(actor.PoseOfObject());
    const Vec3 sliding = FreeAxes(body.constraints), turning = FreeAxes(body.constraints >> 3);
    // Keeps the division by mass below finite, even for a mass of 0.
    const float mass = std::max(body.mass, 1e-4f);
    bullet.setLinearFactor(ToBullet(sliding));
    bullet.setAngularFactor(ToBullet(turning));

    // Emptied as they are read, so that each push counts for one step.
    const RigidBody::Push linear = std::exchange(body._linear, {}), angular = std::exchange(body._angular, {});
    const Vec3 fall = body.useGravity ? _physics.gravity * kTickSeconds : Vec3();
    const Vec3 spun = actor.SpinFrom(angular.impulse, mass);
    const Vec3 velocity = (body._velocity + fall + linear.change + linear.impulse / mass) * sliding;
    const Vec3 angularVelocity = (body._angularVelocity + angular.change + spun) * turning;
    actor.SetMotion(mass, Damped(velocity, body.drag, kMaxSpeed),
                    Damped(angularVelocity, body.angularDrag, kMaxAngularSpeed));
}

void Simulation::Connect(Link& link) {
    const Joint& joint = *link.joint;
    // Runs until the joint's own body is found, then fixes both anchors from the poses of that
    // moment. Without another body, onOther stays in world space.
    if (!link.own) {
        link.own = Find(joint.Owner().Get<RigidBody>().Pointer());
        link.other = Find(joint.connectedBody.Pointer());
        if (!link.own) return;
        // A cone lies about its frame's x axis.
        const Object& object = joint.Owner();
        // The turn of 90 degrees about z lays the frame's x axis along the object's y. The frames
        // hold no scale, so the anchor is scaled here.
        link.onOwn = ToBullet(joint.anchor * object.WorldScale(), Euler(0, 0, 90));
        link.onOther = ToBullet(object.Position(), object.Rotation()) * link.onOwn;
        if (link.other) {
            const Object& other = link.other->object;
            link.onOther = ToBullet(other.Position(), other.Rotation()).inverseTimes(link.onOther);
        }
    }

    // Made anew for each step, since a centre of mass moves when its body changes shape.
    if (link.constraint) _world.removeConstraint(link.constraint.get());
    link.constraint.reset();
    link.own->jointed = true;
    if (link.other) link.other->jointed = true;
    const bool otherMoves = link.other && link.other->Dynamic();
    const bool pinned = link.own->Dynamic() && !otherMoves && !joint.swingLimit;
    // A dynamic body tied to something that does not move, without a swing limit, gets a pin
    // instead of a constraint. Rebuild changes _bodies, so Connect must not be called from a walk
    // over that list.
    if (pinned != link.own->pin.has_value()) {
        link.own->pin = pinned ? std::optional(FromBullet(link.onOwn.getOrigin())) : std::nullopt;
        Rebuild(*link.own->body);
    }
    if (pinned) return HoldAtPin(link);
    if (!link.own->Dynamic() && !otherMoves) return;
    if (link.other && !link.other->simulated)
        link.other->bullet.setCenterOfMassTransform(link.other->PoseOfObject());
    btRigidBody& other = link.other ? link.other->bullet : btTypedConstraint::getFixedBody();
    // Goes from the object's space to that about the centre of mass, which Bullet uses: an anchor
    // 3 up, with the centre 1 up, is 2 up.
    const btTransform frameA = link.own->massFrame.inverseTimes(link.onOwn);
    const btTransform frameB = link.other ? link.other->massFrame.inverseTimes(link.onOther) : link.onOther;
    if (joint.swingLimit) {
        auto cone = std::make_unique<btConeTwistConstraint>(link.own->bullet, other, frameA, frameB);
        cone->setLimit(btRadians(*joint.swingLimit), btRadians(*joint.swingLimit), btRadians(joint.twistLimit));
        link.constraint = std::move(cone);
    } else {
        link.constraint = std::make_unique<btPoint2PointConstraint>(link.own->bullet, other, frameA.getOrigin(),
                                                                    frameB.getOrigin());
    }
    // The second argument keeps two linked bodies from colliding with each other.
    _world.addConstraint(link.constraint.get(), link.other != nullptr);
}

void Simulation::HoldAtPin(const Link& link) {
    const btVector3 onOther = link.onOther.getOrigin();
    const Object* other = link.other ? &link.other->object : nullptr;
    const Vec3 wanted = FromBullet(other ? ToBullet(other->Position(), other->Rotation()) * onOther : onOther);
    Object& object = link.own->object;
    const Vec3 drift = wanted - FromBullet(link.own->PoseOfObject().getOrigin());
    // Small drift is let be. A correction comes before Begin compares poses, so it counts as a
    // move and PrepareDynamic carries it to Bullet.
    if (glm::length(drift) > kTouchDistance) object.SetPosition(object.Position() + drift);
}

void Simulation::Disconnect(Link& link) {
    if (link.own && std::exchange(link.own->pin, std::nullopt)) Queue(*link.own->body);
    if (link.constraint) _world.removeConstraint(link.constraint.get());
    link.constraint.reset();
    // With own empty, Connect looks up both ends again at the next step and takes new anchors.
    link.own = link.other = nullptr;
}

void Simulation::Advance(int subStep, int subSteps, Contacts& contacts) {
    // With 4 sub-steps the shares are 0, 0.25, 0.5 and 0.75; the goal itself is the next step's
    // start.
    const double share = (subStep - 1.0) / subSteps;
    Coast(subStep, subSteps);
    for (Actor* actor : _bodies) {
        if (actor->Dynamic() || !actor->body->Kinematic()) continue;
        actor->bullet.setCenterOfMassTransform(
            btTransform(actor->start.getRotation().slerp(actor->goal.getRotation(), share),
                        actor->start.getOrigin().lerp(actor->goal.getOrigin(), share)));
    }
    // With 0 as the maximum, Bullet takes one step of just this length instead of filling up with
    // its fixed ones.
    _world.stepSimulation(double{kTickSeconds} / subSteps, 0);
    Report(subStep, contacts);
    if (subStep == subSteps) {
        // Undoes the scaling in Coast, before the velocities are read back below.
        for (Actor* actor : std::exchange(_coasting, {})) {
            btRigidBody& bullet = actor->bullet;
            bullet.setLinearVelocity(bullet.getLinearVelocity() / subSteps);
            bullet.setAngularVelocity(bullet.getAngularVelocity() / subSteps);
        }
    }

    for (Actor* actor : _bodies) {
        // Before the last sub-step only fast bodies are written back, matching the fastOnly pass
        // of PhysicsWorld::FindOverlaps.
        if (!actor->Dynamic() || (subStep < subSteps && !actor->body->fast)) continue;
        const btTransform pose = actor->bullet.getWorldTransform() * actor->massFrame.inverse();
        actor->object.SetPosition(FromBullet(pose.getOrigin())).SetRotation(FromBullet(pose.getRotation()));
        // Read back from the object rather than taken from pose, since Begin compares exactly and
        // rounding would look like a move.
        actor->lastPosition = actor->object.Position();
        actor->lastRotation = actor->object.Rotation();
        actor->body->_velocity = actor->Velocity();
        actor->body->_angularVelocity = FromBullet(actor->bullet.getAngularVelocity());
    }
}

void Simulation::Report(int subStep, Contacts& contacts) {
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet also keeps points that are still apart; those that overlap have a negative
            // distance and pass.
            if (point.getDistance() > kTouchDistance) continue;
            Collider* a = ActorOf(manifold.getBody0()).SolidAt(point.m_index0);
            Collider* b = ActorOf(manifold.getBody1()).SolidAt(point.m_index1);
            if (a && b) contacts.NotePoint(*a, *b, FromBullet(point.getPositionWorldOnB()), subStep);
        }
    }
}

}  // namespace bv
