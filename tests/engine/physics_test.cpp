/*
 * Drives the physics world through a test engine and compares what bodies do, and which contacts
 * they report, with values worked out by hand. The fixture builds boxes that carry a recorder of
 * contact callbacks; a test places them, sets velocities or forces, runs ticks and then reads the
 * recorded string or the body's state. A tick lasts a sixtieth of a second, and the expected
 * speeds and distances rest on that. The convex shape test stands apart and calls the overlap
 * check without an engine.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/prefab.h"
#include "support/near.h"
#include "support/test_engine.h"

namespace bv {
namespace {

/// Writes down its contacts: ( . ) for a trigger's enter, stay and exit, and [ ] for a collision's.
class Feeler final : public Component {
public:
    std::string felt, touched;
    std::vector<Vec3> points;
    // Runs inside the enter callback, after the mark is written, so a test can destroy objects in
    // the middle of the contact reports.
    Action onEnter = [] {};

    int Count(char kind) const { return static_cast<int>(std::ranges::count(felt, kind)); }

private:
    void OnTriggerEnter(Collider&) override {
        felt += '(';
        onEnter();
    }
    void OnTriggerStay(Collider&) override { felt += '.'; }
    void OnTriggerExit(Collider&) override { felt += ')'; }
    void OnCollisionEnter(const Collision& collision) override {
        felt += '[';
        touched = collision.own.Owner().Name() + " on " + collision.other.Owner().Name();
        points = collision.points;
    }
    void OnCollisionExit(const Collision&) override { felt += ']'; }
};

enum class Kind { Static, Kinematic, Dynamic };

class PhysicsTest : public testing::Test {
protected:
    Object& Box(Kind kind, const Vec3& position, const Vec3& size = Vec3(1)) {
        Object& box = engine.AddRoot("Box", position);
        box.Add<BoxCollider>(size);
        box.Add<Feeler>();
        // A static box gets no body at all, so Get<RigidBody>() finds one only on the other two
        // kinds. Angular drag is zero so that a spin set by a test keeps its speed.
        if (kind != Kind::Static) box.Add<RigidBody>().SetKinematic(kind == Kind::Kinematic).angularDrag = 0;
        return box;
    }

    Object& Trigger(Kind kind, const Vec3& position, const Vec3& size = Vec3(1)) {
        return Box(kind, position, size).Get<Collider>()->SetTrigger().Owner();
    }

    /// Its top is at a height of 0.
    Object& Floor(Kind kind = Kind::Static) { return Box(kind, {0, -1, 0}, {40, 2, 40}).SetName("Floor"); }

    RigidBody& Floating(const Vec3& position = {}, const Vec3& size = Vec3(1)) {
        RigidBody& body = *Box(Kind::Dynamic, position, size).Get<RigidBody>();
        body.useGravity = false;
        return body;
    }

    static Feeler& Felt(const Object& object) { return *object.Get<Feeler>(); }

    TestEngine engine;
};

TEST_F(PhysicsTest, TriggersNeedABodyOnEitherSideAndCollisionsADynamicOne) {
    struct Case {
        Kind mover, other;
        bool moverIsTrigger, otherIsTrigger;
        const char* felt;
    };
    // A trigger pair reports when at least one side has a body, kinematic or not. The last two
    // rows have solid colliders and no dynamic body, so they stay silent.
    for (const Case& c : {
             Case{Kind::Kinematic, Kind::Static, false, true, "(..)"},
             {Kind::Kinematic, Kind::Static, true, false, "(..)"},
             {Kind::Kinematic, Kind::Kinematic, true, true, "(..)"},
             {Kind::Static, Kind::Kinematic, true, false, "(..)"},
             {Kind::Dynamic, Kind::Static, false, true, "(..)"},
             {Kind::Static, Kind::Static, true, true, ""},
             {Kind::Kinematic, Kind::Kinematic, false, false, ""},
             {Kind::Kinematic, Kind::Static, false, false, ""},
         }) {
        Object &mover = Box(c.mover, {}), &other = Box(c.other, {});
        mover.Get<Collider>()->SetTrigger(c.moverIsTrigger);
        other.Get<Collider>()->SetTrigger(c.otherIsTrigger);
        // The recorder on the other box is switched off and must still record the same string:
        // contact callbacks reach disabled components.
        Felt(other).SetEnabled(false);
        // Unit boxes touch while their centres are less than 1 apart. Nothing happens at -1.1;
        // -0.9 gives an enter and a stay in the same tick, 0.9 a second stay, and 1.1 the exit,
        // which makes "(..)". The last stop shows that nothing follows the exit.
        for (const float x : {-1.1f, -0.9f, 0.9f, 1.1f, 5.f}) {
            mover.SetPosition({x, 0, 0});
            engine.Tick();
        }
        EXPECT_EQ(Felt(mover).felt, c.felt);
        EXPECT_EQ(Felt(other).felt, c.felt);
        DestroyNow(mover);
        DestroyNow(other);
    }
}

TEST_F(PhysicsTest, AChildsColliderFollowsItsScaleAndReportsToItsBodyToo) {
    // The turn by -90 points the blade along +x. Its capsule reaches from 0 to 2 at first, short
    // of the trigger that begins at 9.5; scaled by five it reaches 10 and enters. The carrier has
    // no collider of its own, so its marks come through the blade.
    Object& carrier = engine.AddRoot("Carrier").SetLocalRotation(Euler(0, 0, -90));
    carrier.Add<RigidBody>().SetKinematic(true);
    carrier.Add<Feeler>();
    Object& blade = carrier.AddChild("Blade");
    blade.Add<CapsuleCollider>(0.1f, 2).SetCentre(kUp);
    blade.Add<Feeler>();
    Trigger(Kind::Static, {10, 0, 0});
    engine.Tick();
    blade.SetLocalScale({1, 5, 1});
    engine.Tick();
    EXPECT_EQ(Felt(blade).felt, "(.");
    EXPECT_EQ(Felt(carrier).felt, "(.");
}

TEST_F(PhysicsTest, AColliderEntersAgainWhenEnabledAgainAndSoDoesAClone) {
    Object &body = Box(Kind::Kinematic, {}), &zone = Trigger(Kind::Static, {});
    engine.Tick();
    // No tick runs between off and on, yet the pair counts as new: the next tick writes another
    // enter. No exit is written for the contact that was dropped, neither here nor when the body
    // is deactivated below.
    zone.Get<Collider>()->SetEnabled(false);
    zone.Get<Collider>()->SetEnabled(true);
    engine.Tick();
    body.SetActive(false).SetActive(true);
    engine.Tick();
    EXPECT_EQ(Felt(zone).felt, "(.(.(.");
    Clone(body);
    engine.Tick();
    EXPECT_EQ(Felt(zone).Count('('), 4);
}

TEST_F(PhysicsTest, WhatACallbackDestroysGetsNoFurtherCalls) {
    Object& body = Box(Kind::Kinematic, {});
    const Ref<Object> first = Trigger(Kind::Static, {}), second = Trigger(Kind::Static, {});
    // Either trigger may be reported first, so the callback destroys both. A single mark then
    // means no stay or exit for the one that entered, and no enter for the other, even in the
    // second tick.
    Felt(body).onEnter = [&] { DestroyNow(first), DestroyNow(second); };
    engine.Tick(2);
    EXPECT_EQ(Felt(body).felt, "(");
}

TEST_F(PhysicsTest, ABodyLandsOnceOnTheColliderThatTouches) {
    Object& floor = Floor();
    Object& body = Box(Kind::Dynamic, {3, 4, 0});
    // The foot reaches 1.5 below the body's centre and the body's own box only 0.5, so the foot
    // alone meets the floor and the body rests at a height of 1.5. The contact names the
    // collider's owner, "Foot", though the callback runs on the body.
    body.AddChild("Foot", {0, -1, 0}).Add<BoxCollider>(Vec3(2, 1, 2));
    engine.Wait(2);
    EXPECT_THAT(body.Position(), IsNear({3, 1.5f, 0}, 0.06f));
    EXPECT_EQ(Felt(body).touched, "Foot on Floor");
    EXPECT_EQ(Felt(floor).touched, "Floor on Foot");
    ASSERT_FALSE(Felt(body).points.empty());
    // The corners of the foot's underside lie about 1.41 from its middle, just inside the 1.45
    // allowed.
    for (const Vec3& point : Felt(body).points) EXPECT_THAT(point, IsNear({3, 0, 0}, 1.45f));

    body.SetPosition({3, 9, 0});
    engine.Tick();
    // One enter for two seconds of rest, however many points touch, and one exit once the body is
    // lifted away.
    EXPECT_EQ(Felt(body).felt, "[]");
}

TEST_F(PhysicsTest, AThrownBodyFliesAlikeWhetherOrNotAFastOneSplitsTheStep) {
    Floor();
    std::vector<std::pair<Vec3, Quat>> seen[2];
    for (const bool split : {false, true}) {
        Object& thrown = Box(Kind::Dynamic, {-10, 10, 0}, Vec3(0.5f));
        thrown.Get<RigidBody>()->SetVelocity({4, 3, 0});
        thrown.Get<RigidBody>()->SetAngularVelocity({0, 1, 3});
        // The fast body is 500 units away and cannot touch the thrown one. Its flag is set in both
        // runs and only its speed differs: at 400 it covers more than six units a tick, at 0 it
        // gives no cause to split the step.
        RigidBody& fast = Floating({500, 0, 0});
        fast.fast = true;
        fast.SetVelocity({split ? 400.f : 0, 0, 0});
        for (int i = 0; i < 3; ++i) {
            engine.Wait(0.5f);
            seen[split].emplace_back(thrown.Position(), thrown.Rotation());
        }
        engine.Wait(2);
        EXPECT_NEAR(thrown.Position().y, 0.25f, 0.1f) << split;  // on the floor, not through it
        DestroyNow(thrown);
        DestroyNow(fast.Owner());
    }
    for (std::size_t i = 0; i < seen[0].size(); ++i) {
        EXPECT_THAT(seen[1][i].first, IsNear(seen[0][i].first, 1e-3f)) << i;
        EXPECT_LT(glm::length(seen[1][i].second - seen[0][i].second), 1e-3f) << i;
    }
}

TEST_F(PhysicsTest, AForceLastsOneStep) {
    // With a mass of 2 and a step of 1/60 s, 60 gives 60 / 2 / 60 = 0.5 as a force, 60 / 60 = 1 as
    // an acceleration, 60 / 2 = 30 as an impulse and 60 as a change of velocity. Six ticks are a
    // tenth of a second, hence speed / 10 for the distance; a force that lasted longer would keep
    // raising the speed.
    for (const auto& [mode, speed] : {std::pair{ForceMode::Force, 0.5f},
                                      {ForceMode::Acceleration, 1},
                                      {ForceMode::Impulse, 30},
                                      {ForceMode::VelocityChange, 60}}) {
        RigidBody& body = Floating();
        body.mass = 2;
        body.AddForce({60, 0, 0}, mode);
        engine.Tick(6);
        EXPECT_THAT(body.Velocity(), IsNear({speed, 0, 0}));
        EXPECT_THAT(body.Owner().Position(), IsNear({speed / 10, 0, 0}));
        // Turning kinematic and back drops the velocity rather than restoring it.
        EXPECT_EQ(body.SetKinematic(true).SetKinematic(false).Velocity(), Vec3());
        DestroyNow(body.Owner());
    }
}

TEST_F(PhysicsTest, DragFollowsTheForcesAndSpinIsCapped) {
    RigidBody& body = Floating();
    body.drag = 6;
    body.AddForce({10, 0, 0}, ForceMode::VelocityChange);
    body.AddTorque({0, 0, -100}, ForceMode::VelocityChange);
    engine.Tick(2);
    // Each step keeps 1 - 6 / 60 = 0.9 of the speed, so 10 becomes 9 and then 8.1. Drag applied
    // before the force would leave 9 here. The spin asked for was -100 and is held at -7.
    EXPECT_THAT(body.Velocity(), IsNear({8.1f, 0, 0}));
    EXPECT_THAT(body.AngularVelocity(), IsNear({0, 0, -7}));
    EXPECT_GT((body.Owner().Rotation() * kUp).x, 0.2f);

    // Here 1 - 600 / 60 would be -9; the factor stops at 0, so the body halts instead of flying
    // backwards.
    body.drag = 600;
    engine.Tick();
    EXPECT_EQ(body.Velocity(), Vec3());
}

TEST_F(PhysicsTest, InertiaFollowsThePresentShape) {
    RigidBody& body = Floating();
    for (const float height : {1.f, 7.f}) {
        body.Owner().SetLocalScale({1, height, 1});
        body.SetAngularVelocity({});
        body.AddTorque(kForward, ForceMode::Impulse);
        engine.Tick();
        // A box of mass 1 has an inertia of (1 + height²) / 12 about z, so a unit impulse gives a
        // spin of 6 at a height of 1 and 0.24 at 7. An inertia kept from the first shape would
        // give 6 again.
        EXPECT_NEAR(body.AngularVelocity().z, 12 / (1 + height * height), 1e-3);
    }
}

TEST_F(PhysicsTest, FrozenAxesHoldAgainstForcesAndBlows) {
    // The floor leans about two axes, so its contacts also push the body out of the plane. Z and
    // the forward direction must hold against that as well as against the impulses, while x stays
    // free to move.
    Floor().SetLocalRotation(Euler(20, 0, 10));
    RigidBody& body = *Box(Kind::Dynamic, {0, 2, 0}).Get<RigidBody>();
    body.constraints = Freeze::kOutOfPlane;
    body.AddForce({-3, 0, 3}, ForceMode::Impulse);
    body.AddTorque(Vec3(1), ForceMode::Impulse);
    engine.Wait(1.5f);
    EXPECT_GT(Felt(body.Owner()).Count('['), 0);
    EXPECT_LT(body.Owner().Position().x, -1);
    EXPECT_NEAR(body.Owner().Position().z, 0, 1e-3);
    EXPECT_THAT(body.Owner().Forward(), IsNear(kForward));
}

TEST_F(PhysicsTest, ABladeSwingsAboutItsPivotAndFallsWhenThatGoes) {
    Object& blade = Box(Kind::Dynamic, {0, 5, 0}, {0.2f, 10, 0.2f});
    Joint& pivot = blade.Add<Joint>();
    // The blade is 10 tall and centred at a height of 5, so this anchor is its lower end, at the
    // world's origin. With no connected body the joint holds it to that point in the world.
    pivot.anchor = {0, -5, 0};
    blade.Get<RigidBody>()->AddTorque({0, 0, -4}, ForceMode::VelocityChange);
    for (int tick = 0; tick < 60; ++tick) {
        engine.Tick();
        ASSERT_THAT(blade.ToWorld(pivot.anchor), IsNear({0, 0, 0}, 0.1f));
    }
    EXPECT_GT(blade.Position().x, 4);

    Destroy(pivot);
    engine.Wait(2);
    EXPECT_LT(blade.Position().y, -15);
}

TEST_F(PhysicsTest, ALimbSwingsNoFartherThanItsConeAndGoesWithItsBody) {
    Object& trunk = Box(Kind::Kinematic, {});
    Object& limb = Box(Kind::Dynamic, {0, -1, 0}, {0.3f, 2, 0.3f});
    Joint& joint = limb.Add<Joint>();
    joint.connectedBody = trunk.Get<RigidBody>();
    joint.anchor = kUp;
    joint.swingLimit = 30;
    for (int tick = 0; tick < 120; ++tick) {
        // The steady push towards +x presses the limb against its cone, so the final angle shows
        // the limit itself. The trunk moves after the tick, which lets the anchor trail it by one
        // move of 0.02, well inside the tolerance.
        limb.Get<RigidBody>()->AddForce({30, 0, 0});
        engine.Tick();
        trunk.SetPosition(trunk.Position() + Vec3(0.02f, 0, 0));
    }
    EXPECT_NEAR(ToEuler(limb.Rotation()).z, 30, 4);
    EXPECT_THAT(limb.ToWorld(joint.anchor), IsNear(trunk.Position(), 0.1f));

    DestroyNow(trunk);  // before the joint that holds on to it
    engine.Tick();
}

TEST_F(PhysicsTest, AKinematicPlatformCarriesWhatRestsOnIt) {
    Object& parent = engine.AddRoot("Lift");
    Floor(Kind::Kinematic).SetParent(parent);
    Object& load = Box(Kind::Dynamic, {0, 0.5f, 0});
    for (int tick = 0; tick < 180; ++tick) {
        // Only the parent is moved, by 1 across and 0.5 up each second. The floor must pass that
        // motion on to its load; a load left behind would end about three units off.
        parent.SetPosition(Vec3(1, 0.5f, 0) * (tick * kTickSeconds));
        engine.Tick();
    }
    EXPECT_THAT(load.Position() - parent.Position(), IsNear({0, 0.5f, 0}, 0.2f));
}

TEST_F(PhysicsTest, LayersThatIgnoreEachOtherNeitherCollideNorTrigger) {
    Physics().IgnoreLayers(8, 9);
    Floor().SetLayer(8);
    Trigger(Kind::Static, {0, -3, 0}).SetLayer(8);
    Object& body = Box(Kind::Dynamic, {0, 0.5f, 0});
    engine.Wait(0.5f);
    EXPECT_NEAR(body.Position().y, 0.5f, 0.05f);

    // The change of layer takes effect on a contact that already exists: it ends with "]" and the
    // body drops through the floor. It also passes the trigger at -3 without a "(".
    body.SetLayer(9);
    engine.Wait(1.2f);
    EXPECT_LT(body.Position().y, -5);
    EXPECT_EQ(Felt(body).felt, "[]");
}

TEST_F(PhysicsTest, EachSolidOfABodyCollidesByItsOwnLayer) {
    Physics().IgnoreLayers(0, 9);
    Floor();
    Object& body = Box(Kind::Dynamic, {0, 3, 0});
    // The ghost hangs 2 below the body and would stop it at a height of 2.5 if it met the floor.
    // Resting at 0.5 shows that the ghost's own layer counts, not its body's.
    body.AddChild("Ghost", {0, -2, 0}).SetLayer(9).Add<BoxCollider>();
    engine.Wait(2);
    EXPECT_NEAR(body.Position().y, 0.5f, 0.05f);
    EXPECT_EQ(Felt(body).touched, "Box on Floor");
}

TEST_F(PhysicsTest, ARayHitsTheNearestThingThatItMay) {
    Box(Kind::Static, {});                     // it starts inside
    Box(Kind::Static, {2, 0, 0}).SetLayer(2);  // skipped by rays
    Object& zone = Trigger(Kind::Static, {5, 0, 0});
    Object& ball = engine.AddRoot("Ball", {9, 0, 0});
    ball.Add<SphereCollider>(2);

    EXPECT_FALSE(Physics().Raycast({}, kRight, 4));
    EXPECT_FALSE(Physics().Raycast({}, -kRight));
    EXPECT_FALSE(Physics().Raycast({9, 0, 0}, kUp));
    // The direction is three long, yet the distance is 4.5 in world units, up to the near face of
    // the trigger at 5. Rays therefore normalise their direction, and triggers count as hits.
    const RayHit first = Physics().Raycast({}, kRight * 3.f).value();
    EXPECT_EQ(first.collider, zone.Get<Collider>());
    EXPECT_NEAR(first.distance, 4.5f, 1e-3);

    zone.SetPosition({5, 3, 0});  // seen at once, without a step
    EXPECT_THAT(Physics().Raycast({}, kRight).value().point, IsNear({7, 0, 0}, 0.01f));
}

TEST_F(PhysicsTest, AFastBodyMeetsEveryThinTriggerOnItsWay) {
    RigidBody& body = Floating();
    body.fast = true;
    body.SetVelocity({300, 0, 0});
    // The body covers 5 units a tick while these triggers are 0.02 thick and 1.3 apart, so several
    // lie between two of its positions. The last is at 26.7, and ten ticks carry the body 50
    // units, past them all.
    for (int i = 0; i < 20; ++i) Trigger(Kind::Static, {2 + i * 1.3f, 0, 0}, {0.02f, 1, 1});
    engine.Tick(10);
    EXPECT_EQ(Felt(body.Owner()).Count('('), 20);
    EXPECT_EQ(Felt(body.Owner()).Count(')'), 20);
}

TEST(ConvexTest, ShapesMeetUpToTheirEdgesAndNoFarther) {
    // Extents are half sizes and the radius is a skin around them, so the upright shape ends at
    // 10.5. A box of half size 0.5 at 10.9 begins at 10.4 and meets it; at 11.1 it begins at 10.6
    // and doesn't.
    const Convex upright{.extent = {0, 10, 0}, .radius = 0.5f},
        lying{.rotation = Euler(0, 0, 90), .extent = {0, 10, 0}, .radius = 0.5f};
    // Turned by 45 degrees, its corner points along x and reaches about 1.414. The small box at
    // 1.5 begins at 1.4 and meets it, the one at 1.6 begins at 1.5.
    const Convex wide{.rotation = Euler(0, 45, 0), .extent = Vec3(1)};
    const auto box = [](const Vec3& centre, float half) { return Convex{.centre = centre, .extent = Vec3(half)}; };
    const struct {
        Convex a, b;
        bool meet;
    } cases[]{
        {upright, box({0, 10.9f, 0}, 0.5f), true},  // beyond the end of its line, within its skin
        {upright, box({0, 11.1f, 0}, 0.5f), false},  {upright, box({0.95f, -9, 0}, 0.5f), true},
        {upright, box({1.05f, -9, 0}, 0.5f), false}, {lying, box({-10.9f, 0, 0}, 0.5f), true},
        {lying, box({0, 10.9f, 0}, 0.5f), false},    {wide, box({0.5f, 0, 0}, 0.1f), true},  // wholly inside
        {wide, box({1.5f, 0, 0}, 0.1f), true},                                               // round a corner
        {wide, box({1.6f, 0, 0}, 0.1f), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.Overlaps(c.b), c.meet) << c.b.centre.x << " " << c.b.centre.y;
        EXPECT_EQ(c.b.Overlaps(c.a), c.meet) << c.b.centre.x << " " << c.b.centre.y;
    }
}

TEST_F(PhysicsTest, SoDoesWhateverRidesOnTheTipOfAFastBody) {
    for (const bool ownBody : {false, true}) {
        Object& field = engine.AddRoot("Field");
        RigidBody& hub = Floating();
        hub.fast = true;
        hub.Owner().SetParent(field);
        hub.SetAngularVelocity({0, 0, -7});
        // A static tip has no body of its own and counts as part of the hub; a kinematic one has
        // its own body, which needs its own fast flag.
        Object& tip = Trigger(ownBody ? Kind::Kinematic : Kind::Static, {0, 40, 0}, Vec3(0.6f));
        tip.SetParent(hub.Owner());
        if (ownBody) tip.Get<RigidBody>()->fast = true;
        // The hub turns about 6.7 degrees a tick and the triggers stand 4 degrees apart, from 5 to
        // 81, so whole ticks would jump over some of the twenty. Fifteen ticks sweep about 100
        // degrees.
        for (float angle = 5; angle < 85; angle += 4) {
            Trigger(Kind::Static, {40 * Sin(angle), 40 * Cos(angle), 0}, Vec3(0.1f)).SetParent(field);
        }
        engine.Tick(15);
        EXPECT_EQ(Felt(tip).Count('('), 20) << ownBody;
        DestroyNow(field);
    }
}

}  // namespace
}  // namespace bv
