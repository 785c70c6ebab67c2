/*
 * Builds two timed road hazards, a press that drops from a frame and a ram that shoots out on a
 * spring. Their meshes are function statics, made at the first call and shared by later ones. Each
 * hazard hangs its moving parts on a stage beside the road and gives an Animator a looping state
 * that moves, sounds and arms them. That animator goes to StartLate last, once its states exist,
 * so that hazards in a row can run out of step.
 */
#include "gameplay/obstacles/hazards.h"

#include "content/obstacles/props.h"
#include "gameplay/obstacles/obstacle_parts.h"

namespace bv {
namespace {

using namespace palette;

/// A scowl, about 8 wide, that looks along -z.
const Mesh& Scowl() {
    // The pupils sit further toward -z than the whites so that they show: a white ends at z =
    // -0.39 (1.3 * 0.3), a pupil at -0.35 - 0.18 = -0.53.
    static const MeshRef mesh = MeshBuilder()
                                    .Mirrored([](MeshBuilder& side) {
                                        side.Sphere(kWhite, 1.3f, {{2, 0, 0}, {}, {1, 1, 0.3f}})
                                            .Sphere(kDark, 0.6f, {{1.8f, -0.3f, -0.35f}, {}, {1, 1, 0.3f}})
                                            .Box(kDark, {3.3f, 0.9f, 0.8f}, {{2, 1.05f, -0.2f}, {0, 0, 20}});
                                    })
                                    .Build();
    return *mesh;
}

// The head's origin lies at its underside, so position zero means down on the road. One scowl is
// on the -z face and the other, turned by 90 degrees, on the -x face.
const MeshRef& PressHead() {
    static const MeshRef mesh = [] {
        MeshBuilder head;
        head.Box(kDanger, {12, 7, 14}, {{0, 5.7f, 0}})
            .Box(kIron, {12.6f, 1.2f, 14.6f}, {{0, 2.6f, 0}})
            .Box(kSteel, {8, 1, 10}, {{0, 9.4f, 0}})
            .Box(kIron, {12, 5, 6}, {{0, 6, 9.5f}})
            .Add(Scowl(), {{0, 6, -7}})
            .Add(Scowl(), {{-6, 6, 0}, {0, 90, 0}})
            .Sides(4)
            .Faceted();
        // Sixteen spikes in a 4 by 4 grid, turned over to point down. The division i / 4 is a
        // whole-number one and picks the row: i = 6 gives x = 2 * 3.3 - 4.95 = 1.65 and z = 1 *
        // 3.9 - 5.85 = -1.95.
        for (int i = 0; i < 16; ++i) {
            head.Cone(kDanger.Lighter(0.15f), 1.7f, 3,
                      {{i % 4 * 3.3f - 4.95f, 0.6f, i / 4 * 3.9f - 5.85f}, {180, 45, 0}});
        }
        return head.Build();
    }();
    return mesh;
}

// The cross-beam's underside, at 34 - 1.5 = 32.5, is just where the top of the head's rear arm
// gets to at the height of its swing: 8.5 + 22 + 2 = 32.5. Change the frame, the arm and the lift
// together.
const MeshRef& PressFrame() {
    static const MeshRef mesh = MeshBuilder()
                                    .Mirrored([](MeshBuilder& side) {
                                        side.Cylinder(kSteel, 1.1f, 34, {{3.8f, 17, 10.6f}});
                                    })
                                    .Box(kIron, {13, 2, 5}, {{0, 1, 10.8f}})
                                    .Box(kIron, {13, 3, 5}, {{0, 34, 10.8f}})
                                    .Dome(kYellow, 1.8f, {{0, 35.5f, 10.8f}})
                                    .Build();
    return mesh;
}

const MeshRef& RamHead() {
    static const MeshRef mesh =
        MeshBuilder()
            .Box(kDanger, {9, 8.6f, 6})
            .Box(kIron, {9.6f, 9.2f, 1.2f}, {{0, 0, 3}})
            .Add(Scowl(), {{0, 0.4f, -3}, {}, Vec3(0.8f)})
            .Sides(4)
            .Faceted()
            .Around(
                4,
                [](MeshBuilder& corner) {
                    // One spike at the corner (3, 3), pointing along -z; Around repeats it about
                    // the z axis for the other three corners.
                    corner.Cone(kDanger.Lighter(0.2f), 1.4f, 3, {{3, 3, -4.3f}, {-90, 0, 0}});
                },
                kForward)
            .Build();
    return mesh;
}

/// One unit long, from its origin toward -z.
const MeshRef& Spring() {
    static const MeshRef mesh = [] {
        // 56 steps of 45 degrees make seven turns. The coil is modelled 12 long and then squeezed
        // to one unit, so the wire looks round when the spring is stretched to about 12 again.
        constexpr int kSteps = 56;
        const auto along = [](int step) {
            return Vec3(2.4f * Cos(step * 45.f), 2.4f * Sin(step * 45.f), step * -12.f / kSteps);
        };
        MeshBuilder coil;
        for (int i = 0; i < kSteps; ++i) coil.Sides(5).Rod(kSteel, along(i), along(i + 1), 0.45f);
        return MeshBuilder().Add(*coil.Build(), {.scale = {1, 1, 1 / 12.f}}).Build();
    }();
    return mesh;
}

/// Paints the road where something will strike.
void AddWarning(Block& block, float x, float length) {
    // Lies 0.08 above the road so that the two surfaces don't flicker through each other.
    Object& plate = AddModel(
        block.Root(), "Warning", Meshes::Quad(), {block.On(x, 0.08f), {90, 0, 0}, {length, kRoadWidth - 1, 1}},
        MakeMaterial({.rim = kBlack, .gloss = 0, .receivesShadows = true, .texture = "textures/warning_stripes"}));
    // The unsafe stretch reaches 3 past the plate at both ends, and the refuge is 4 before it. For
    // x = 100 and length 12 that is 91 to 109, with the refuge at 87.
    plate.SetTag("Warning").Add<ObstacleMaterialSize>()._sizes = {2, 3, 4};
    KeepRevivesOff(block, x - length / 2 - 3, x + length / 2 + 3, x - length / 2 - 7);
}

}  // namespace

void AddPress(Block& block, float x, float phase, float speed) {
    static const AudioClip slam =
        MakeClip({"PressSlam",
                  {{.length = 0.35f, .pitch = 110, .endPitch = 42, .volume = 0.9f, .decay = 5},
                   {Wave::Noise, 0, 0.2f, 700, 300, 0.5f, 0.002f, 6}},
                  0.3f});
    constexpr Vec3 kRaised{0, 22, 0};
    Object& press = AddStage(block, x, 15, 7).SetName("Press");
    AddProp(press, "Frame", PressFrame());
    AddWarning(block, x, 12);
    ParticleStyle puff = effects::Dust();
    puff.area = {6, 0, 7};
    puff.burst = 20;
    ParticleSystem& dust = AddParticles(press, "Dust", puff);

    Object& head = AddProp(press, "Head", PressHead(), {kRaised});
    AddParticles(head, "Splat", effects::Blast());
    // The jaws are a child of the head and so travel with it, but they start inactive; the
    // animator alone arms them here.
    Object& jaws = head.AddChild("Jaws").SetActive(false);
    AddCatchment(jaws, {0, 3}, {10, 6});
    jaws.Add<PressKilling>();

    Animator& animator = head.Add<Animator>();
    // The head shakes from 1.5 while it rises by 2, falls in 0.2 seconds, stays down for 0.4 and
    // is up again at 3.4. The jaws are active from 2 to 2.6, which covers the fall and the time on
    // the ground, so keep those times in line with the position keys.
    animator.AddState("Stamp")
        .Position(head,
                  {{1.5f, kRaised}, {2, kRaised + kUp * 2.f}, {2.2f, {}, Ease::In}, {2.6f, {}}, {3.4f, kRaised}})
        .Rotation(
            head,
            {{1.5f, {}}, {1.6f, {0, 0, 3}}, {1.7f, {0, 0, -3}}, {1.8f, {0, 0, 4}}, {1.9f, {0, 0, -4}}, {2, {}}})
        .Active(jaws, 2, true)
        .Call(2.2f, dust, &ParticleSystem::Play)
        .Call(2.2f, HeardNearby(press, slam))
        .Active(jaws, 2.6f, false)
        .Loop();
    // Disarms the jaws at once, and lifts the head only between 1.2 and 2.4 seconds.
    animator.AddTriggeredState("Off").Active(jaws, 0, false).Position(head, {{1.2f, {}}, {2.4f, kRaised}});
    StartLate(animator, phase, speed);
}

void AddRam(Block& block, float x, float lift, float phase) {
    static const AudioClip boing = MakeClip({"RamPunch",
                                             {{Wave::Triangle, 0, 0.4f, 150, 330, 0.7f, 0.004f, 3, 0.12f},
                                              {Wave::Noise, 0, 0.15f, 500, 1800, 0.4f, 0.03f, 2}},
                                             0.2f});
    static const MeshRef housing = MeshBuilder()
                                       .Box(kIron, {10, 10, 4}, {{0, 0, 21}})
                                       .Cylinder(kYellow, 3.6f, 1, {{0, 0, 18.8f}, {90, 0, 0}})
                                       .Dome(kYellow, 1.6f, {{0, 5, 21}})
                                       .Build();
    // Places along z, measured from the road's axis: the head punches to 0, and the spring's foot
    // is on the housing's front face, at 21 - 2 = 19.
    constexpr float kRest = 12.5f, kWound = 14.5f, kOut = 0, kSpringFoot = 19;
    Object& stage = AddStage(block, x, 14, 17).SetName("Ram");
    Object& ram = AddProp(stage, "Housing", housing, {{0, lift + 5, 0}});
    // The post fills the height under the housing: with a lift of 8 it spans 0 to 8 and the
    // housing 8 to 18. A ram at road level gets the stripes instead, and with them the unsafe
    // stretch that AddWarning lays.
    if (lift > 0) {
        AddProp(stage, "Post", Meshes::SharpCube(), {{0, lift / 2, 21}, {}, {5, lift, 3}})
            .Get<MeshRenderer>()
            ->tint = kSteel;
    } else {
        AddWarning(block, x, 9);
    }

    Object& spring = AddProp(ram, "Spring", Spring(), {{0, 0, kSpringFoot}});
    Object& head = AddProp(ram, "Head", RamHead()).SetTag("PowerObstacle");
    head.Add<BoxCollider>(Vec3(8, 8, 7)).SetTrigger();
    head.Add<PowerObstacleMono>();
    ParticleSystem& sparks = AddParticles(head, "Sparks", effects::Sparkles(kYellow), {0, 0, -4});
    // One number drives both parts, so the spring always ends at the head's back, 3 behind its
    // centre. Its length is 16 at z = 0, 3.5 at rest and 1.5 when wound; z must stay below 16. The
    // animator calls this long after AddRam returns, hence the captured Refs.
    const auto reach = [head = Ref(head), spring = Ref(spring)](float z) {
        head->SetLocalPosition({0, 0, z});
        spring->SetLocalScale({1, 1, kSpringFoot - z - 3});
    };

    Animator& animator = ram.Add<Animator>();
    // Draws back from 1.3 to 2, shoots out in 0.2 seconds, holds until 2.5 and is at rest again at
    // 3.1. The sound starts as the punch does.
    animator.AddState("Punch")
        .Drive({{1.3f, kRest}, {2, kWound}, {2.2f, kOut, Ease::Overshoot}, {2.5f, kOut}, {3.1f, kRest}}, reach)
        .Call(2, HeardNearby(ram, boing))
        .Loop();
    // Unlike the punch this state doesn't loop: the head is thrown back to its rest place within
    // half a second and then droops askew.
    animator.OnInt(PowerObstacleMono::ParameterName, 1, "Jammed")
        .AddState("Jammed")
        .Call(0, sparks, &ParticleSystem::Play)
        .Drive({{0, 3}, {0.1f, kOut}, {0.5f, kRest, Ease::Out}}, reach)
        .Rotation(head, {{0.3f, {}}, {0.9f, {-18, 0, 9}, Ease::Bounce}});
    StartLate(animator, phase);
}

}  // namespace bv
