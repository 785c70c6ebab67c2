/*
 * Builds a finish where a tap sends the blade at a turning wheel of eight gondolas, each with its
 * own reward. AddWheel moves the rims and the gondolas with one looping clip, and gives every
 * FerrisWheelBox the same animator, finish and list of wheel parts. FerrisFinish then connects the
 * events: ready shows the tap hint and the sight, jumped hides them and starts a timer, and
 * rewardChosen marks the timer finished and shows the prize. The plaza below the wheel pays a
 * consolation instead.
 */
#include "content/finishes/aimed_finishes.h"
#include "content/sounds/launch_sounds.h"
#include "content/ui/aim_widgets.h"
#include "content/worlds/worlds.h"
#include "gameplay/finishes/ferris_wheel_finish.h"
#include "gameplay/finishes/simple_finish.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/finishes/throwing_finish.h"

namespace bv {
namespace {

using namespace palette;

constexpr std::array kRewards{60, 110, 70, 160, 60, 90, 130, 80};
// kTopReward must equal the highest entry of kRewards: it tops the colour scale and picks the
// gondola that is given the list of the others.
constexpr int kTopReward = 160, kConsolation = 50;
// That is 45 degrees a second, and the gondolas are 45 degrees apart, so one passes the sight
// every second.
constexpr float kRadius = 21, kSecondsForATurn = 8;
constexpr Vec3 kHub{52, 17, 0};     // from the foot of the blade, which comes down on the near side of the wheel
constexpr float kSightAngle = 169;  // from +x: a gondola that is there at the tap is the one that is struck
constexpr float kPlaza = -16, kRimZ = 4.6f;

const MeshRef& RimMesh() {
    static const MeshRef mesh = [] {
        MeshBuilder rim;
        rim.Sides(32)
            .Torus(kRed, kRadius, 0.75f, {{}, {90, 0, 0}})
            .Torus(kYellow, kRadius * 0.5f, 0.55f, {{}, {90, 0, 0}});
        // The 8 has to match the number of rewards. Spokes and gondolas both start at multiples of
        // 45 degrees and turn at the same rate, so each gondola stays at the end of its spoke.
        rim.Sides(6).Around(
            8,
            [](MeshBuilder& spoke) {
                spoke.Rod(kWhite, {}, kRight * kRadius, 0.32f)
                    .Sphere(kYellow, 1, {Euler(0, 0, 22.5f) * kRight * kRadius});
            },
            kForward);
        return rim.Extrude(kGold, StarOutline(8, 4.4f, 2.8f), 1.4f, {}, 0.3f).Build();
    }();
    return mesh;
}

const MeshRef& StandMesh() {
    static const MeshRef mesh = MeshBuilder()
                                    .Mirrored([](MeshBuilder& leg) {
                                        // The plaza is 33 below the hub (-16 - 17), and the feet
                                        // reach down to it.
                                        leg.Rod(kViolet, {0, 0, 7}, {15, kPlaza - kHub.y, 7}, 1.1f, 1.6f);
                                    })
                                    .Cylinder(kViolet, 1.8f, 12, {{0, 0, 2}, {90, 0, 0}})
                                    .Build();
    return mesh;
}

/// The heavier it is, the slower it tumbles.
RigidBody& Loose(Object& part, float mass) {
    // While the body is kinematic the part keeps its place under its parent, and the mass has no
    // effect on it.
    RigidBody& body = part.Add<RigidBody>().SetKinematic(true);
    body.mass = mass;
    return body;
}

void BuildSpiltCrystal(Object& crystal) {
    AddModel(crystal, "Gem", CrystalMesh(), {}, LevelLook().crystal);
    Loose(crystal, 20).drag = 2.5f;
}

FerrisWheelBox& AddGondola(Object& parent, int reward) {
    // Both meshes are shared by all the gondolas and left white, since the colour comes from each
    // one's own paint.
    static const MeshRef tub =
        MeshBuilder().Cone(kWhite, 3, 4, {{0, -2.6f, 0}}, 4.2f).Torus(kWhite, 4.1f, 0.45f, {{0, -0.6f, 0}}).Build();
    static const MeshRef roof = MeshBuilder()
                                    .Faceted()
                                    .Cone(kWhite, 4.6f, 2.4f, {{0, 3.8f, 0}})
                                    .Rod(kWhite, {0, -1, 0}, {0, 3, 0}, 0.3f)
                                    .Build();
    // kRewards[0] stands for the lowest reward here, so the smallest must stay first. A reward of
    // 110 gives 0.5.
    const Color color = ScoreColor(InverseLerp(kRewards[0], kTopReward, reward));
    const MaterialRef paint = MakeMaterial({.color = color, .gloss = 0.5f});
    Object& gondola = AddTrigger(parent, "Gondola", "Finish", {}, {10, 10, 6});
    auto& box = gondola.Add<FerrisWheelBox>();
    // The order counts: the load of crystal is attached to part 0, the tub, and so goes wherever
    // the tub goes.
    box._boxParts = {
        Loose(AddModel(gondola, "Tub", tub, {}, paint), 30).Owner(),
        Loose(AddModel(gondola, "Roof", roof, {}, paint), 15).Owner(),
        Loose(aimed::AddBadge(gondola, reward, color, {{-1.5f, -2, -6.4f}, {8, 24, 0}, Vec3(0.9f)}), 60).Owner()};
    AddModel(*box._boxParts[0], "Load", CrystalMesh(), {{0, 0.6f, -1}, {}, Vec3(1.2f)}, LevelLook().crystal);
    box._boxReward = reward;
    box._maxBox = reward == kTopReward;
    ParticleStyle confetti = effects::Confetti();
    confetti.burst = 30;
    confetti.spread = 100;
    box._particle = AddParticles(gondola, "Confetti", confetti);
    box._particle2 =
        AddParticles(gondola.AddChild("Burst").SetLocalScale(2), "Splinters", effects::Sparkles(color));
    box._diamondPrefab = {"SpiltCrystal", BuildSpiltCrystal};
    box._diamondSpawnPoint = gondola;
    // Whole-number division: 60 and 70 both spill 4, 110 spills 7 and 160 spills 10.
    box._diamondsToSpawn = reward / 15;
    return box;
}

void AddWheel(Object& hub, FerrisWheelFinish& finish) {
    Object& wheel = hub.AddChild("Wheel");
    // Only the wheel is rotated, so the stand hangs on the hub and the rims on the wheel.
    const std::vector<Ref<RigidBody>> parts{Loose(AddModel(hub, "Stand", StandMesh()), 1),
                                            Loose(AddModel(wheel, "FarRim", RimMesh(), {kForward * kRimZ}), 70),
                                            Loose(AddModel(wheel, "NearRim", RimMesh(), {kForward * -kRimZ}), 70)};
    Animator& animator = hub.Add<Animator>();
    // Its near side rises to meet the blade.
    Clip& turn =
        animator.AddState("Turn").Rotation(wheel, {{0, {}}, {kSecondsForATurn, {0, 0, -360}, Ease::Linear}}).Loop();
    std::vector<Ref<FerrisWheelBox>> boxes;
    for (const int reward : kRewards) {
        // Read before the gondola is appended, so the size is its index. The 160 is the fourth and
        // starts at 135 degrees.
        const float start = 360.f * boxes.size() / kRewards.size();
        FerrisWheelBox& box = *boxes.emplace_back(AddGondola(hub, reward));
        // The gondolas are children of the hub and are moved round the circle without being
        // rotated, which keeps them upright. The angle may go below zero: 135 runs to -225, the
        // same place on the circle, so the loop shows no jump.
        turn.Drive({{0, start}, {kSecondsForATurn, start - 360, Ease::Linear}},
                   [gondola = Ref(box.Owner())](float angle) {
                       gondola->SetLocalPosition(Vec3(Cos(angle), Sin(angle), 0) * kRadius);
                   });
        box._mainAnimator = animator;
        box._ferrisWheelFinish = finish;
        box._whellParts = parts;
    }
    // This needs a second pass, because the list must be complete first. remove_copy leaves boxes
    // as it is and copies all but the box itself, so the 160 gondola gets the other seven.
    for (const Ref<FerrisWheelBox>& box : boxes) {
        if (box->_maxBox) std::ranges::remove_copy(boxes, std::back_inserter(box->_allBoxes), box);
    }
}

Object& AddSight(Object& hub) {
    static const MeshRef mesh = MeshBuilder()
                                    .Sides(24)
                                    .Torus(kWhite, 6.6f, 0.6f, {{}, {90, 0, 0}})
                                    .Around(
                                        4,
                                        [](MeshBuilder& tick) {
                                            tick.Cone(kWhite, 1.3f, 2.8f, {{0, -7.4f, 0}});
                                        },
                                        kForward)
                                    .Build();
    // On the hub and not on the wheel, so that it stands still while the gondolas pass. It is
    // about 20.6 before the hub and 4 above it.
    Object& sight = hub.AddChild("Sight", Vec3(Cos(kSightAngle), Sin(kSightAngle), 0) * kRadius).SetActive(false);
    // Tilted like the badges and set farther forward, at -9 against their -6.4, so that the
    // gondola does not cover it.
    Object& ring = AddModel(sight, "Ring", mesh, {{-2.5f, -1.6f, -9}, {8, 24, 0}},
                            MakeMaterial({.color = kDark, .unlit = true}));
    sight.Add<Animator>().AddState("Pulse").Scale(ring, {{0, 1.12f}, {0.5f, 0.95f}, {1, 1.12f}}).Loop();
    return sight;
}

}  // namespace

void FerrisFinish(Block& block) {
    Object& root = block.Root();
    FerrisWheelFinish& finish = aimed::AddApproach(block).Add<FerrisWheelFinish>();
    // This is 7 past the end of the approach, within the length of the plinth laid next. The hub
    // is placed from this point, so it must be set before.
    finish._finishPoint = root.AddChild("FinishPoint", block.End() + kRight * 7.f);
    finish._view = aimed::AddView(root, {-56, 36, -120}, {13, 32, 0});
    aimed::AddPlinth(block, 10, kViolet);
    Object& hub = root.AddChild("Hub", finish._finishPoint->LocalPosition() + kHub);
    AddWheel(hub, finish);

    block.Step(kPlaza);
    SimpleFinish& plaza = aimed::AddTerrace(block.Bottomless(), 76, kConsolation);
    plaza._finishEvent.Add(finish, &FerrisWheelFinish::SetReward, kConsolation);
    finish._additionalFinish = plaza.Owner();
    auto& timer = root.Add<ThrowingForceFinish>();
    timer._simpleFinishes = {plaza};
    finish.jumped.Add(timer, &ThrowingForceFinish::StartTimer);
    finish.rewardChosen.Add([timer = Ref(timer)](int) { timer->SetFinished(true); });

    for (Object* guide : {&AddTapHint(), &AddSight(hub)}) {
        finish.ready.Add(*guide, &Object::SetActive, true);
        finish.jumped.Add(*guide, &Object::SetActive, false);
    }
    finish.ready.Add(aimed::Sounding(launch_sounds::Ready()));
    finish.jumped.Add(aimed::Sounding(launch_sounds::Hurl()));
    finish.rewardChosen.Add(AddPrizeBanner());
    // The event passes the reward, which the sound does not take, so the lambda drops it.
    finish.rewardChosen.Add([crash = aimed::Sounding(launch_sounds::Crash())](int) { crash(); });
}

}  // namespace bv
