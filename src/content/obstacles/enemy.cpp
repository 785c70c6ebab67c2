/*
 * Assembles an imp from nine jointed limbs and gives it a set of taunting poses. Each limb is
 * added to its parent with a collider, a rigid body and, if the parent has a body too, a joint to
 * it. EnemyKill gets the list of bodies, and the animator gets one state for each pose number.
 * Every pose ends by calling EnemyKill::ChangeNumber, and the imp starts in a resting state that
 * belongs to no pose.
 */
#include "content/obstacles/props.h"
#include "gameplay/obstacles/enemies.h"
#include "gameplay/obstacles/obstacle_parts.h"
#include "gameplay/player/control.h"

namespace bv {
namespace {

using namespace palette;

constexpr Color kHide = Rgb(0x8a4fe0);

/// Each has its origin at the joint that it hangs from.
struct ImpMeshes {
    // The meshes are built by these initializers when an ImpMeshes is created. AddEnemy keeps a
    // single static one, so all imps share them.
    MeshRef hips = MeshBuilder().Sides(8).Sphere(kDark, 1.4f, {.scale = {1.1f, 0.7f, 0.9f}}).Build();
    MeshRef leg = MeshBuilder()
                      .Sides(8)
                      .Rod(kHide, {}, {0, -2.2f, 0}, 0.5f)
                      .Box(kDark, {1.2f, 0.8f, 1.9f}, {{0, -2.3f, -0.3f}})
                      .Build();
    MeshRef arm = MeshBuilder().Sides(8).Capsule(kHide, 0.45f, 2.2f, {{0, -0.8f, 0}}).Build();
    MeshRef hand = MeshBuilder().Sides(8).Sphere(kHide.Lighter(0.25f), 0.75f, {{0, -0.5f, 0}}).Build();
    MeshRef chest = MeshBuilder().Sides(8).Capsule(kHide, 1.45f, 3.2f, {{0, 1.1f, 0}}).Build();
    // The teeth, eyes and brows are at negative z, which makes that the side the imp faces.
    MeshRef head = MeshBuilder()
                       .Sides(10)
                       .Sphere(kHide.Lighter(0.15f), 2, {{0, 1.5f, 0}, {}, {1.1f, 0.92f, 1}})
                       .Box(kWhite, {1.6f, 0.4f, 0.4f}, {{0, 0.8f, -1.75f}})
                       .Sides(6)
                       .Mirrored([](MeshBuilder& side) {
                           side.Rod(kYellow, {1.2f, 2.7f, 0}, {2, 4.3f, 0}, 0.55f, 0.05f)
                               .Sphere(kYellow, 0.55f, {{0.8f, 1.8f, -1.6f}})
                               .Sphere(kDark, 0.25f, {{0.75f, 1.75f, -2.08f}})
                               .Box(kDark, {1.3f, 0.35f, 0.6f}, {{0.8f, 2.35f, -1.7f}, {0, 0, 22}});
                       })
                       .Build();
};

/// Limbs are on the layer that neither the hero, his blade nor his rays meet.
Object& AddLimb(Object& parent, std::string name, const MeshRef& mesh, const Vec3& joint, float radius) {
    Object& limb = AddProp(parent, std::move(name), mesh, {joint}).SetTag("Enemy").SetLayer(Layers::kLooseBlade);
    // A limb's origin is at its joint and not in its middle, so the collider is moved to the
    // centre of the mesh's bounds.
    limb.Add<SphereCollider>(radius).SetCentre(mesh->bounds.centre);
    RigidBody& body = limb.Add<RigidBody>();
    body.mass = 0.4f;
    body.angularDrag = 3;
    // The hips hang from a plain object without a body, so they get no joint and become the root
    // of the chain. A parent must therefore be made before its limbs.
    if (const Ref<RigidBody> above = parent.Get<RigidBody>()) {
        limb.Add<Joint>().connectedBody = above;
        limb.Add<HingeJointFix>();
    }
    return limb;
}

/// Each pose is struck twice and left again, so that any may follow any other.
void Strike(Clip& clip, Object& limb, const Vec3& turn, const Vec3& rest = {}) {
    // Between the two strikes the limb goes only part of the way back. An arm resting at -20 with
    // a turn of -160 is at -104 at 0.5, returns to -160 at 0.75 and rests at 1.1.
    clip.Rotation(limb, {{0, rest}, {0.25f, turn}, {0.5f, Lerp(rest, turn, 0.6f)}, {0.75f, turn}, {1.1f, rest}});
}

}  // namespace

void AddEnemy(Object& parent, const Vec3& position, Demise demise) {
    static const ImpMeshes imp;
    Object& enemy = parent.AddChild("Enemy", position).SetTag("Enemy").SetLocalRotation(Euler(0, 35, 0));
    // The trigger is 13 tall and centred at 6.5, so it stands on the enemy's origin.
    enemy.Add<BoxCollider>(Vec3(6, 13, 6)).SetCentre({0, 6.5f, 0}).SetTrigger();
    Object& hips = AddLimb(enemy.AddChild("metarig_enemy"), "Hips", imp.hips, {0, 3, 0}, 1);
    Object& leftLeg = AddLimb(hips, "Leg", imp.leg, {-0.85f, -0.3f, 0}, 0.7f);
    Object& rightLeg = AddLimb(hips, "Leg", imp.leg, {0.85f, -0.3f, 0}, 0.7f);
    Object& chest = AddLimb(hips, "Chest", imp.chest, {0, 0.3f, 0}, 1.2f);
    Object& leftArm = AddLimb(chest, "Arm", imp.arm, {-1.6f, 1.9f, 0}, 0.45f);
    Object& rightArm = AddLimb(chest, "Arm", imp.arm, {1.6f, 1.9f, 0}, 0.45f);
    Object& leftHand = AddLimb(leftArm, "Hand", imp.hand, {0, -1.7f, 0}, 0.6f);
    Object& rightHand = AddLimb(rightArm, "Hand", imp.hand, {0, -1.7f, 0}, 0.6f);
    Object& head = AddLimb(chest, "Head", imp.head, {0, 2.4f, 0}, 1.8f);

    EnemyKill& life = enemy.Add<EnemyKill>();
    for (Object* limb : {&hips, &leftLeg, &rightLeg, &leftArm, &rightArm, &leftHand, &rightHand, &chest, &head}) {
        life._rigidbodies.push_back(limb->Get<RigidBody>());
    }
    // Only this demise gets the puff and the component that goes with it; any other leaves the
    // enemy with EnemyKill alone.
    if (demise == Demise::Pops) {
        ParticleStyle puff = effects::Blast();
        puff.colors = {kHide, kHide.Lighter(0.5f), kWhite};
        puff.burst = 14;
        puff.size = {2, 4.5f};
        AddParticles(enemy, "Puff", puff, {0, 5, 0});
        enemy.Add<BoomAfterKill>();
    }

    struct Pose {
        float leftArm, rightArm, hop;
        Vec3 chest;
    };
    // The size comes from EnemyKill. A row too many fails to compile, but a missing one is filled
    // with zeros and gives a pose without hop or lean.
    constexpr std::array<Pose, EnemyKill::kPoses> kPoses{{
        {-160, 160, 1.6f, {}},           // jumps for glee
        {-25, 150, 0, {0, 0, 12}},       // shakes a fist
        {-90, 90, 0, {0, 40, 0}},        // twists
        {-50, 50, 0.5f, {22, 0, 0}},     // laughs
        {-150, 25, 0.8f, {-15, 0, -12}}  // shakes the other
    }};
    Animator& animator = enemy.Add<Animator>();
    animator.AddState("Rest");
    for (int number = 0; number < EnemyKill::kPoses; ++number) {
        const std::string state = "Pose" + std::to_string(number);
        const Pose& pose = kPoses[number];
        Clip& clip = animator.OnInt(EnemyKill::Number, number, state).AddState(state);
        Strike(clip, leftArm, {0, 0, pose.leftArm}, {0, 0, -20});
        Strike(clip, rightArm, {0, 0, pose.rightArm}, {0, 0, 20});
        Strike(clip, chest, pose.chest);
        // The hips carry the other limbs, so lifting them lifts the whole imp. The hops peak at
        // 0.25 and 0.75, in time with the strikes. The next number is asked for at 1.1, when every
        // limb is back at rest.
        clip.Offset(hips, {{0, {}}, {0.25f, kUp * pose.hop}, {0.5f, {}}, {0.75f, kUp * pose.hop}, {1, {}}})
            .Call(1.1f, life, &EnemyKill::ChangeNumber);
    }
    // The poses answer to 0 and up, so -1 matches none of them and the imp stays in "Rest" until
    // the number changes.
    animator.SetInteger(EnemyKill::Number, -1);
}

}  // namespace bv
