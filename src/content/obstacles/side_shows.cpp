/*
 * Builds five roadside shows, each set off by cutting a fuse: a falling anvil, a tipping cauldron,
 * fireworks, a flying gas bottle and a cannon. A function makes its meshes once as statics, puts a
 * stage at the fuse's x plus kShowAhead, and fills it with props and, except for the fireworks,
 * enemies. SetOffByFuse then ties the fuse to one triggered clip on that stage, and the function
 * hangs its timed steps on that clip. What strikes the enemies is either a kinematic body released
 * to physics or a trigger sphere that is active for a short while.
 */
#include "content/obstacles/props.h"
#include "gameplay/obstacles/enemies.h"
#include "gameplay/obstacles/mechanisms.h"
#include "gameplay/player/cam_move.h"
#include "gameplay/player/control.h"

namespace bv {
namespace {

using namespace palette;

// Depth on the stage at which the shows stand. The cauldron is the exception: its axle is at 27
// and its enemies at 13, because it pours towards them.
constexpr float kStageZ = 15;

/// Gives the clip that plays when the fuse is cut.
Clip& SetOffByFuse(Block& block, float x, Object& stage, const Vec3& cordEnd) {
    // The fuse starts the clip by name, so "Go" here and the triggered state below must stay the
    // same word.
    AddFuse(block, x, PowderKeg(), stage, "Go", cordEnd);
    // The stage gets its Animator here, so a show calls this once and chains its whole timeline
    // onto the returned clip.
    return stage.Add<Animator>().AddTriggeredState("Go");
}

/// A weight that waits to be dropped. Like the enemies it is on a layer that cannot hinder the hero.
RigidBody& MakeWeight(Object& object, float mass) {
    // Kinematic means that gravity leaves the body where it is until a clip calls
    // SetKinematic(false). The deadly spheres are never released; a clip may still move them.
    RigidBody& body = object.SetTag("Obstacle").SetLayer(Layers::kLooseBlade).Add<RigidBody>().SetKinematic(true);
    body.mass = mass;
    return body;
}

/// Enemies die of whatever has this name.
Object& AddDeadlySphere(Object& parent, const Vec3& position, float radius) {
    // Inactive at first, so it touches nothing until the clip switches it on. As a child of the
    // stage, it takes its position in stage coordinates.
    Object& sphere = parent.AddChild("Sphere", position).SetActive(false);
    sphere.Add<SphereCollider>(radius).SetTrigger();
    MakeWeight(sphere, 1);
    return sphere;
}

// Shared by the cauldron's balls and the cannon's. The radius 2.1 is repeated in the colliders of
// both shows, so change them together.
const MeshRef& BallMesh() {
    static const MeshRef mesh =
        MeshBuilder().Sphere(kDark, 2.1f).Torus(kOrange, 1.9f, 0.4f, {.turn = {0, 0, 40}}).Build();
    return mesh;
}

}  // namespace

// The clip does not move the anvil. It releases the body, and physics does the rest.
void AddAnvil(Block& block, float x) {
    static const MeshRef gallows = MeshBuilder()
                                       .Box(kBrown, {1.8f, 32, 1.8f}, {{9, 16, kStageZ + 4}})
                                       .Rod(kBrown, {10, 31, kStageZ + 4.4f}, {-1.5f, 31, kStageZ - 0.6f}, 0.9f)
                                       .Rod(kBrown, {9, 25, kStageZ + 4}, {4, 31, kStageZ + 1.8f}, 0.6f)
                                       .Rod(kDark, {0, 31, kStageZ}, {0, 26, kStageZ}, 0.3f)
                                       .Build();
    static const MeshRef mesh = MeshBuilder()
                                    .Box(kIron, {8, 1.6f, 5.5f}, {{0, 0.8f, 0}})
                                    .Box(kIron, {4, 3, 3.2f}, {{0, 2.8f, 0}})
                                    .Box(kIron, {9.5f, 2.6f, 5}, {{0.6f, 5.2f, 0}})
                                    .Box(kSteel, {9, 0.4f, 4.5f}, {{0.6f, 6.5f, 0}}, 0)
                                    .Rod(kIron, {-4, 5.2f, 0}, {-8.5f, 6, 0}, 1.3f, 0.15f)
                                    .Build();
    Object& stage = AddStage(block, x + kShowAhead, 22, 14).SetName("AnvilShow");
    AddProp(stage, "Gallows", gallows);
    // The anvil's box is 7 wide and so reaches 3.5 to either side. Enemies at 3.4 stand just
    // inside its edges.
    AddEnemy(stage, {-3.4f, 0, kStageZ}, Demise::GoesLimp);
    AddEnemy(stage, {3.4f, 0, kStageZ}, Demise::Pops);

    Object& anvil = AddProp(stage, "Anvil", mesh, {{0, 19.5f, kStageZ}});
    // The centre is half the height, 3.25 of 6.5, which puts the underside of the box at the
    // anvil's own origin, where the mesh has its base too. The drop is therefore the 19.5 of its
    // position.
    anvil.Add<BoxCollider>(Vec3(7, 6.5f, 4)).SetCentre({0, 3.25f, 0});
    anvil.Add<AnvilFall>();
    RigidBody& body = MakeWeight(anvil, 60);
    // Leaves movement in y as the one freedom, so the anvil comes straight down and neither slides
    // nor topples when it hits something off centre.
    body.constraints = Freeze::kRotation | Freeze::kPositionX | Freeze::kPositionZ;
    // The body is let go at 0.15 s, and dust and jolt follow at 0.85 s. They go by the clock and
    // not by a collision, so another drop height needs another time here.
    SetOffByFuse(block, x, stage, {0, 30, kStageZ})
        .Call(0.15f, body, &RigidBody::SetKinematic, false)
        .Call(0.85f, AddParticles(stage, "Dust", effects::Dust(), {0, 0, kStageZ}), &ParticleSystem::Play)
        .Call(0.85f, CamMove::Jolt);
}

// The balls ride in the cauldron as its children while it tips, and are cut loose at 0.45 s, when
// it is fully over.
void AddCauldron(Block& block, float x) {
    // The middle of the axle. Both meshes are modelled around it, so the cauldron turns about its
    // rod, and the feet of the stand, at -12, come down to the floor at 12 - 12 = 0.
    constexpr Vec3 kPivot{0, 12, 27};
    static const MeshRef stand = MeshBuilder()
                                     .Mirrored([](MeshBuilder& side) {
                                         side.Rod(kBrown, {9, -12, -3}, {8.4f, 0.6f, 0}, 0.8f)
                                             .Rod(kBrown, {9, -12, 3}, {8.4f, 0.6f, 0}, 0.8f);
                                     })
                                     .Build();
    static const MeshRef mesh =
        MeshBuilder()
            .Sides(16)
            .Lathe(kIron, {{0, -6}, {4.4f, -5.4f}, {7, -2.6f}, {7.2f, 0}, {6.2f, 2.4f}, {0, 2.4f}})
            .Torus(kSteel, 6.4f, 0.8f, {{0, 2.7f, 0}})
            .Cylinder(kGreen, 5.9f, 0.3f, {{0, 2.6f, 0}})
            .Rod(kGold, {-9.4f, 0, 0}, {9.4f, 0, 0}, 0.7f)
            .Build();
    Object& stage = AddStage(block, x + kShowAhead, 24, 24).SetName("CauldronShow");
    AddProp(stage, "Stand", stand, {kPivot});
    Object& cauldron = AddProp(stage, "Cauldron", mesh, {kPivot});
    // Starts from a short fizz and makes a steady fire of it by looping. It burns as soon as the
    // stage is enabled, without waiting for the fuse.
    ParticleStyle flames = effects::Fizz(1);
    flames.loop = true;
    flames.rate = 25;
    flames.spread = 25;
    flames.size = {1.8f, 3};
    flames.area = {3, 0, 3};
    AddParticles(stage, "Flames", flames, {0, 1, kPivot.z}).playOnEnable = true;

    auto& killers = stage.Add<SharKillerController>();
    // The cord ends 9 to the side of the pivot, near the end of the axle, which reaches 9.4.
    Clip& pour = SetOffByFuse(block, x, stage, kPivot - kRight * 9.f);
    // One enemy and one ball for each side. The balls are 4.3 apart and 4.2 thick, so they lie 0.1
    // clear of each other and do not push apart when they are released.
    for (const float side : {-1.f, 0.f, 1.f}) {
        AddEnemy(stage, {side * 6.5f, 0, 13}, side == 0 ? Demise::Pops : Demise::GoesLimp);
        Object& ball = AddProp(cauldron, "Sphere", BallMesh(), {{side * 4.3f, 3.6f, 0}});
        ball.Add<SphereCollider>(2.1f);
        killers.sharKillers.emplace_back(ball.Add<SharKiller>());
        // MakeWeight runs now, while the show is built; the clip keeps just a reference to the
        // body. At 0.45 s the ball becomes dynamic and loses its parent. Still a child, it would
        // be dragged along when the cauldron swings back from 1.6 s on.
        pour.Call(0.45f,
                  [ball = Ref(MakeWeight(ball, 10))] { ball->SetKinematic(false).Owner().SetParent(nullptr); });
    }
    // Leans back 12 degrees until 0.15 s, tips over to -100 by 0.45 s, stays there until 1.6 s and
    // is upright again at 2.4 s. The 0.45 s is shared with the release of the balls and with
    // SetForce, so the three have to move together.
    pour.Rotation(cauldron, {{0, {}},
                             {0.15f, {12, 0, 0}},
                             {0.45f, {-100, 0, 0}},
                             {1.6f, {-100, 0, 0}},
                             {2.4f, {}, Ease::Overshoot}})
        .Call(0.45f, killers, &SharKillerController::SetForce);
}

// Harms nobody: there are no enemies, colliders or bodies, just rockets moved by the clip.
void AddFireworks(Block& block, float x) {
    static const MeshRef crate = MeshBuilder()
                                     .Box(kBrown, {17, 3, 6}, {{0, 1.5f, 0}})
                                     .Box(kYellow, {17.3f, 1, 6.3f}, {{0, 1.6f, 0}}, 0)
                                     .Build();
    static const MeshRef rocketMesh = MeshBuilder()
                                          .Cylinder(kWhite, 1.4f, 6, {{0, 7, 0}})
                                          .Cylinder(Rgb(0x9090b0), 1.45f, 1.2f, {{0, 6.5f, 0}})
                                          .Cone(kWhite, 2.1f, 3.4f, {{0, 11.6f, 0}})
                                          .Rod(kSteel, {}, {0, 4, 0}, 0.25f)
                                          .Around(3,
                                                  [](MeshBuilder& fin) {
                                                      fin.Extrude(kWhite, {{1, 6}, {2.7f, 3.4f}, {1, 4}}, 0.3f);
                                                  })
                                          .Build();
    Object& stage = AddStage(block, x + kShowAhead, 22, 12).SetName("FireworksShow");
    // Rockets and bursts are children of the crate, so the positions in the loop below are
    // relative to it and not to the stage.
    Object& rack = AddProp(stage, "Crate", crate, {{0, 0, kStageZ}});
    auto& sounds = stage.Add<FireWorkSound>();
    Clip& show =
        SetOffByFuse(block, x, stage, {-8.5f, 1, kStageZ})
            .Call(0, sounds, &FireWorkSound::PlayWick)
            .Call(0, AddParticles(rack, "Wick", effects::Fizz(0.4f), {-8.5f, 2, -2}), &ParticleSystem::Play)
            .Call(0.3f, sounds, &FireWorkSound::PlayFireworksLaunch);
    // Both advance at the end of each pass: side is -1, 0, 1 and launch is 0.3, 0.55, 0.8, so each
    // rocket starts 0.25 s after the last.
    float side = -1, launch = 0.3f;
    for (const Color color : {kPink, kTeal, kOrange}) {
        // The feet are at x -5.5, 0 and 5.5, and the bursts at (-9, 33), (4, 30) and (17, 27) in x
        // and y, so the rockets fan out. The lean below follows suit with 0, -10 and -20 degrees.
        const Vec3 foot(side * 5.5f, 1, 0), zenith(4 + side * 13, 30 - side * 3, -4);
        Object& rocket = AddProp(rack, "Rocket", rocketMesh, {foot, {0, 0, -10 - side * 10}});
        // The shared mesh is mostly white, so that a tint can give each rocket its colour.
        rocket.Get<MeshRenderer>()->tint = color;
        ParticleStyle stars = effects::Sparkles(color);
        stars.burst = 70;
        stars.speed = {45, 60};
        stars.size = {1.4f, 2.2f};
        stars.life = {0.8f, 1.2f};
        stars.gravity = 14;
        // A flight lasts 0.55 s. It ends 8 below the zenith because the rocket's origin is the
        // foot of its stick and the body is centred 7 above that. The stars hang on the crate,
        // since the rocket is switched off at the very moment they play.
        show.Call(launch, AddParticles(rocket, "Tail", effects::Fizz(0.6f), {0, 3, 0}), &ParticleSystem::Play)
            .Call(launch, sounds, &FireWorkSound::PlayFireworksStartFlew)
            .Position(rocket, {{launch, foot}, {launch + 0.55f, zenith - kUp * 8.f, Ease::In}})
            .Active(rocket, launch + 0.55f, false)
            .Call(launch + 0.55f, AddParticles(rack, "Stars", stars, zenith), &ParticleSystem::Play)
            .Call(launch + 0.55f, sounds, &FireWorkSound::PlayFireworks);
        side += 1;
        launch += 0.25f;
    }
}

// The bottle shakes, leaps, turns over twice and dives between two enemies, where a deadly sphere
// takes its place.
void AddGasBottle(Block& block, float x) {
    static const MeshRef mesh =
        MeshBuilder()
            .Capsule(kOrange, 2.8f, 10)
            .Cylinder(kWhite, 2.85f, 2.8f)
            .Extrude(kOrange, {{0, 1.2f}, {0.9f, -0.4f}, {0, -1.1f}, {-0.9f, -0.4f}}, 5.9f, {.turn = {0, 45, 0}})
            .Cylinder(kIron, 2.3f, 1, {{0, -4.5f, 0}})
            .Cylinder(kSteel, 0.7f, 2, {{0, 5.5f, 0}})
            .Torus(kGold, 1.3f, 0.35f, {{0, 6.5f, 0}})
            .Build();
    // The mesh is centred on its origin and its foot reaches down to -5, so a start at y 5 stands
    // it on the floor.
    constexpr Vec3 kStart{-11, 5, kStageZ}, kTarget{8, 4, kStageZ};
    // The dive and the spin end at this time, and the fire, the shot, the jolt and the deadly
    // sphere begin, so the change from bottle to blast is not seen.
    constexpr float kBang = 1.1f;
    Object& stage = AddStage(block, x + kShowAhead, 34, 14).SetName("GasBottleShow");
    AddEnemy(stage, {4, 0, kStageZ + 1}, Demise::Pops);
    AddEnemy(stage, {12, 0, kStageZ}, Demise::GoesLimp);
    Object& bottle = AddProp(stage, "Bottle", mesh, {kStart});
    // Radius 6 takes in the feet of both enemies. From (8, 4) to the one at x 4 and one unit
    // deeper it is the root of 16 + 16 + 1, about 5.7; to the one at x 12 it is the same without
    // the 1.
    Object& blast = AddDeadlySphere(stage, kTarget, 6);
    ParticleStyle gas = effects::Dust();
    gas.rate = 60;
    auto& sounds = stage.Add<GasBottleSound>();
    // The position holds at the start until 0.25 s, while the rotation shakes it by 12 degrees
    // either way. It then peaks at 26 at 0.7 s and dives. The blast stays active for 0.2 s, long
    // enough for a physics step to notice it, and is then put away so that nothing later dies of
    // it.
    SetOffByFuse(block, x, stage, kStart + kUp * 6.f)
        .Call(0, sounds, &GasBottleSound::PlaySound)
        .Call(0, AddParticles(bottle, "Gas", gas, {0, 6, 0}), &ParticleSystem::Play)
        .Position(bottle, {{0.25f, kStart}, {0.7f, {0, 26, kStageZ}, Ease::Out}, {kBang, kTarget, Ease::In}})
        .Rotation(
            bottle,
            {{0, {}}, {0.08f, {0, 0, 12}}, {0.16f, {0, 0, -12}}, {0.25f, {}}, {kBang, {0, 0, -720}, Ease::Linear}})
        .Active(bottle, kBang, false)
        .Active(blast, kBang, true)
        .Call(kBang, AddParticles(stage, "Fire", effects::Blast(), kTarget), &ParticleSystem::Play)
        .Call(kBang, sounds, &GasBottleSound::PlayShot)
        .Call(kBang, CamMove::Jolt)
        .Active(blast, kBang + 0.2f, false);
}

// The ball is no physics shot: the clip carries a deadly sphere along a fixed path past the
// enemies.
void AddCannon(Block& block, float x) {
    static const MeshRef carriage =
        MeshBuilder()
            .Box(kBrown, {8, 2.4f, 5}, {{-1, 2.8f, 0}})
            .Mirrored(
                [](MeshBuilder& side) {
                    side.Cylinder(kBrown.Lighter(0.25f), 3, 0.8f, {{0, 3.2f, 3.2f}, {90, 0, 0}})
                        .Torus(kIron, 2.9f, 0.45f, {{0, 3.2f, 3.2f}, {90, 0, 0}})
                        .Sphere(kGold, 0.9f, {{0, 3.2f, 3.6f}});
                },
                2)
            .Build();
    static const MeshRef barrelMesh = MeshBuilder()
                                          .Sphere(kIron, 2.8f, {{-3, 0, 0}})
                                          .Rod(kIron, {-3, 0, 0}, {7, 0, 0}, 2.8f, 2.2f)
                                          .Torus(kGold, 2.2f, 0.55f, {{7, 0, 0}, {0, 0, 90}})
                                          .Torus(kGold, 2.6f, 0.35f, {{0, 0, 0}, {0, 0, 90}})
                                          .Build();
    // Has to agree with the end of the barrel. The cannon stands at x -14, the barrel is 6.2 up
    // and 7 long, and its tilt of 6 degrees gives -14 + 6.96 and 6.2 + 0.73, about (-7, 7). Moving
    // or tilting either means working this out again.
    constexpr Vec3 kMuzzle{-7, 7, kStageZ};
    constexpr float kShot = 0.5f;
    Object& stage = AddStage(block, x + kShowAhead, 46, 14).SetName("CannonShow");
    for (const float along : {5.f, 12.f, 19.f})
        AddEnemy(stage, {along, 0, kStageZ + 1}, along == 12 ? Demise::Pops : Demise::GoesLimp);
    Object& cannon = AddProp(stage, "Cannon", carriage, {{-14, 0, kStageZ}});
    Object& barrel = AddProp(cannon, "Barrel", barrelMesh, {{0, 6.2f, 0}, {0, 0, 6}});
    // Waits unseen at the muzzle until the shot. The visible ball is its child, so both appear,
    // move, shrink and vanish together.
    Object& ball = AddDeadlySphere(stage, kMuzzle, 2.1f);
    AddProp(ball, "Ball", BallMesh());
    // The ball's offsets count from the muzzle. In 0.45 s it goes 32 along, to x 25, and so passes
    // the enemies at 5, 12 and 19; then it veers off and shrinks until it is hidden. The cannon
    // recoils by 3.5 with the barrel as its child, while the fire belongs to the stage and stays
    // where the shot was.
    SetOffByFuse(block, x, stage, {-18, 8, kStageZ})
        .Call(0, [] { PlayObstacleSound(ObstacleSound::Wick); })
        .Call(0, AddParticles(barrel, "Wick", effects::Fizz(kShot), {-4, 3, 0}), &ParticleSystem::Play)
        .Scale(barrel, {{0.2f, 1}, {kShot, 1.2f}, {kShot + 0.1f, 1}})
        .Offset(cannon, {{kShot, {}}, {kShot + 0.12f, {-3.5f, 0, 0}, Ease::Out}, {kShot + 0.9f, {}}})
        .Call(kShot, stage.Add<CanonShotSound>(), &CanonShotSound::PlaySound)
        .Call(kShot, AddParticles(stage, "Fire", effects::Blast(), kMuzzle), &ParticleSystem::Play)
        .Call(kShot, CamMove::Jolt)
        .Active(ball, kShot, true)
        .Offset(
            ball,
            {{kShot, {}}, {kShot + 0.45f, {32, 0, 0}, Ease::Linear}, {kShot + 1.2f, {70, -12, 25}, Ease::Linear}})
        .Scale(ball, {{kShot + 0.9f, 1}, {kShot + 1.2f, 0.05f}})
        .Active(ball, kShot + 1.2f, false);
}

}  // namespace bv
