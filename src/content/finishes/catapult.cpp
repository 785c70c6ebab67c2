#include "content/finishes/aimed_finishes.h"
#include "content/sounds/launch_sounds.h"
#include "content/ui/aim_widgets.h"
#include "engine/animation/animator.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/finishes/throwing_finish.h"

namespace bv {
namespace {

using namespace palette;

constexpr float kDeckLength = 40;
constexpr float kDrop = 18;  // to the lane, so that a long blade does not vault along it on its foot
constexpr float kArmLength = 24, kCocked = 42;  // degrees back from upright
constexpr Vec3 kAxle{28, 11, 0};                // from the finish line
constexpr float kMagnetReach = 6;               // from the end of the arm to the blade

const MeshRef& FrameMesh() {
    static const MeshRef mesh =
        MeshBuilder()
            .Mirrored(
                [](MeshBuilder& side) {
                    side.Box(kBrown, {22, 2, 2}, {{0, 2.4f - kAxle.y, 5.5f}}).Sphere(kGold, 1.7f, {{0, 0, 5.8f}});
                    for (const float x : {-8.f, 8.f}) {
                        side.Rod(kBrown.Lighter(0.2f), {x, 2.4f - kAxle.y, 5.5f}, {0, 0, 5.5f}, 0.95f)
                            .Cylinder(kDark, 2.7f, 1, {{x, 2.7f - kAxle.y, 7}, {90, 0, 0}})
                            .Cylinder(kGold, 1.2f, 1.5f, {{x, 2.7f - kAxle.y, 7}, {90, 0, 0}});
                    }
                },
                2)
            .Cylinder(kSteel, 0.8f, 11, {{}, {90, 0, 0}})
            .Build();
    return mesh;
}

/// A beam with a weight at one end, and at the other a horseshoe magnet.
const MeshRef& ArmMesh() {
    static const MeshRef mesh = MeshBuilder()
                                    .Box(kBrown.Lighter(0.3f), {2, kArmLength + 4, 2}, {{0, kArmLength / 2 - 2, 0}})
                                    .Box(kDark, {6, 5, 7}, {{0, -5.5f, 0}})
                                    .Box(kGold, {2.6f, 1.2f, 2.6f}, {{0, 8, 0}})
                                    .Box(kGold, {2.6f, 1.2f, 2.6f}, {{0, 17, 0}})
                                    .Torus(kRed, 3.6f, 1.4f, {{0, kArmLength + 3.6f, 0}, {90, 90, 0}}, 180)
                                    .Mirrored(
                                        [](MeshBuilder& pole) {
                                            pole.Cylinder(kWhite, 1.45f, 3, {{0, kArmLength + 5, 3.6f}});
                                        },
                                        2)
                                    .Build();
    return mesh;
}

Animator& AddCatapult(Object& parent, const Vec3& axle) {
    Object& frame = AddModel(parent, "Catapult", FrameMesh(), {axle});
    Object& arm = AddModel(frame, "Arm", ArmMesh(), {{}, {0, 0, kCocked}}, MakeMaterial({.gloss = 0.5f}));
    Animator& animator = frame.Add<Animator>();
    animator.AddTriggeredState("Throw").Rotation(
        arm, {{0, {0, 0, kCocked}}, {0.22f, {0, 0, -38}, Ease::Out}, {0.5f, {0, 0, -8}}, {0.9f, {0, 0, -22}}});
    return animator;
}

/// The magnet's pull: it is seen only as sparks round the blade, which it tilts toward the sky.
Object& AddRotator(Object& parent, ThrowingFinish& finish) {
    Object& rotator = parent.AddChild("Rotator");
    Object& tilt = rotator.AddChild("Lift").AddChild("Tilt");
    Object& socket = tilt.AddChild("Grip").AddChild("Socket");
    Animator& animator = rotator.Add<Animator>();
    animator.SetEnabled(false);
    animator.AddState("Raise").Rotation(tilt, {{0.3f, {}}, {0.9f, {0, 0, 24}, Ease::Overshoot}});

    ParticleStyle style = effects::Sparkles(kYellow);
    style.rate = 40;
    style.loop = true;
    ParticleSystem& sparks = AddParticles(socket, "Sparks", style);
    finish.caught.Add(sparks, &ParticleSystem::Play);
    finish.thrown.Add(sparks, &ParticleSystem::Stop);
    return rotator;
}

}  // namespace

void CatapultFinish(Block& block) {
    Object& root = block.Bottomless().Root();
    ThrowingFinish& finish = aimed::AddApproach(block).Add<ThrowingFinish>();
    const Vec3 axle = block.End() + kAxle;
    finish._finishStartBlock = aimed::AddPlinth(block, kDeckLength, kOrange);
    finish._startPoint =
        root.AddChild("StartPoint", axle + Euler(0, 0, kCocked) * kUp * (kArmLength + kMagnetReach));
    finish._rotator = AddRotator(root, finish);
    AddAimPanel();

    finish.caught.Add(aimed::AddView(root, {-74, 58, -84}, {20, 50, 0}), &FinishView::Take);
    finish.caught.Add(aimed::Sounding(launch_sounds::Magnet()));
    finish.thrown.Add(AddCatapult(root, axle), &Animator::SetTrigger, "Throw");
    finish.thrown.Add(aimed::Sounding(launch_sounds::Hurl()));

    // It is round the whole launch, and appears with the throw, so that not even the weakest escapes the timer.
    Object& launch = AddTrigger(root, "Launch", "Finish", axle + kForward * 4.f, {200, 200, 7.9f}).SetActive(false);
    finish.thrown.Add(launch, &Object::SetActive, true);
    launch.Add<ThrowingFinishTriggerBox>()._triggerEvent.Add(
        aimed::AddLane(block.Step(-kDrop), 20, {50, 60, 75, 90, 110, 130, 160}, 45),
        &ThrowingForceFinish::StartTimer);
}

}  // namespace bv
