#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/physics/actor.h"

namespace bv {

class Contacts;
class PhysicsWorld;

/// The solids and joints in Bullet. Between steps the components hold the truth, and this catches up with them.
class Simulation final : btOverlapFilterCallback {
public:
    explicit Simulation(const PhysicsWorld& physics);
    ~Simulation() override;

    /// Has the actor of a body or of a static solid made, or made again, before the next step.
    void Queue(Component& source) { _queued[source.Serial()] = source; }
    void Move(Collider& staticSolid);
    /// Forgets a body, a static solid or a joint.
    void Remove(Component& source);
    void Add(Joint& joint) { _links[joint.Serial()].joint = joint; }

    /// Applies forces and drag, and gives the number of sub-steps needed.
    int Begin();
    /// Moves the objects of fast bodies after each sub-step, and the others after the last. A body that is clear
    /// of all it could meet in this step coasts: it sits out the sub-steps but the last, and covers the whole step
    /// in that one, which in free flight is the same way at a fraction of the cost.
    void Advance(int subStep, int subSteps, Contacts& contacts);

private:
    /// Room for the bodies of a big cut from the start, rather than growing by a few with each step.
    struct Solver : btSequentialImpulseConstraintSolver {
        Solver() { m_tmpSolverBodyPool.reserve(1024); }
    };

    struct World : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void saveKinematicState(btScalar) override {}
    };

    struct Link {
        Ref<Joint> joint;
        Actor *own = nullptr, *other = nullptr;
        btTransform onOwn, onOther;  // on the objects
        std::unique_ptr<btTypedConstraint> constraint;
    };

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    Actor* Find(const Component* source) const;
    void Rebuild(Component& source);
    void Withdraw(Actor& actor);
    void PrepareKinematic(Actor& actor, bool moved);
    void PrepareDynamic(Actor& actor, bool moved);
    void FindCoasting();
    bool Clear(Actor& actor, const std::vector<Actor*>& movers, const std::vector<btBroadphaseProxy*>& moved);
    void Coast(int subStep, int subSteps);
    void Connect(Link& link);
    static void HoldAtPin(const Link& link);
    void Disconnect(Link& link);
    void Report(int subStep, Contacts& contacts);

    const PhysicsWorld& _physics;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    Solver _solver;
    World _world;

    // All by the serial of the component, so that their order repeats.
    std::map<std::uint64_t, Ref<Component>> _queued;
    std::map<std::uint64_t, std::unique_ptr<Actor>> _actors;
    std::map<std::uint64_t, Link> _links;
    std::vector<Actor*> _bodies;  // those simulated, parents before their children
    std::vector<Actor*> _coasting;
    btNodeStack _stack;
};

}  // namespace bv
