/*
 * Builds a finish whose target is a turning drum of six paying sectors, hung ahead of the finish
 * line and below the road. DrumFinish makes the looping turn clip first, since AddSector adds to
 * it the step that keeps each badge upright. Every sector has its own trigger, and its
 * _finishEvent leads to things they all share: the drum trigger, the brake and the prize banner. A
 * hero who misses can come down on one of three terraces below, which pay a fixed consolation and
 * switch to another view.
 */
#include "content/finishes/aimed_finishes.h"
#include "content/sounds/launch_sounds.h"
#include "content/ui/aim_widgets.h"
#include "engine/animation/animator.h"
#include "gameplay/finishes/drum_finish.h"
#include "gameplay/finishes/simple_finish.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/player/cam_move.h"

namespace bv {
namespace {

using namespace palette;

constexpr std::array kRewards{60, 120, 70, 160, 80, 100};
constexpr int kConsolation = 50;
constexpr float kRadius = 18, kDepth = 16, kSecondsForATurn = 6;
constexpr float kSector = 360.f / kRewards.size();
// The near side of the drum is 8 past the line (26 - 18), its top 4 above the road (-14 + 18) and
// its lowest point at -32, which leaves 6 above kFloor.
constexpr Vec3 kAxle{26, -14, 0};  // from the finish line
constexpr float kFloor = -38;

Color ColorOf(int reward) {
    // 0 for the lowest reward and 1 for the highest, so 100 gives 0.4. The bounds are written out,
    // and must follow kRewards if its extremes change.
    return ScoreColor(InverseLerp(60, 160, reward));
}

/// One sector, pointing up, from axle to skin.
const MeshRef& SectorMesh() {
    static const MeshRef mesh = [] {
        std::vector<Vec2> outline{{0, 0}};
        // Nine points on the rim, 7.5 degrees apart from -30 to 30, close the fan that starts at
        // the axle.
        for (int i = -4; i <= 4; ++i)
            outline.emplace_back(Sin(i * kSector / 8) * kRadius, Cos(i * kSector / 8) * kRadius);
        return MeshBuilder().Extrude(kWhite, outline, kDepth).Build();
    }();
    return mesh;
}

const MeshRef& FittingsMesh() {
    static const MeshRef mesh = [] {
        MeshBuilder drum;
        drum.Sides(36).Mirrored(
            [](MeshBuilder& end) {
                end.Torus(kWhite, kRadius, 1, {{0, 0, kDepth / 2}, {90, 0, 0}});
            },
            2);
        drum.Sides(8).Around(
            kRewards.size(),
            [](MeshBuilder& seam) {
                // Sector 0 is centred on the upright, so the seams lie half a sector off it, at
                // 30, 90, 150 degrees and so on, where two sectors meet.
                const Vec3 edge = Euler(0, 0, kSector / 2) * kUp * kRadius, end = kForward * (kDepth / 2);
                seam.Rod(kWhite, edge - end, edge + end, 0.45f)
                    .Rod(kWhite, -end, edge - end, 0.45f)
                    .Sphere(kGold, 1.6f, {edge - end});
            },
            kForward);
        return drum.Extrude(kGold, StarOutline(6, 4.6f, 2.8f), 2, {{0, 0, -kDepth / 2}}, 0.4f).Build();
    }();
    return mesh;
}

const MeshRef& StandMesh() {
    static const MeshRef mesh = MeshBuilder()
                                    .Mirrored([](MeshBuilder& leg) {
                                        // The mesh has its origin at the axle, so the floor is at
                                        // -24 here (-38 + 14).
                                        leg.Rod(kDark, {0, 0, 9.5f}, {17, kFloor - kAxle.y, 7}, 1.3f);
                                    })
                                    .Box(kDark, {24, 5, kDepth - 3}, {{0, kFloor - kAxle.y + 2.5f, 0}})
                                    .Build();
    return mesh;
}

SimpleFinish& AddSector(Object& drum, Clip& turn, int index) {
    const int reward = kRewards.at(index);
    Object& sector = AddModel(drum, "Sector", SectorMesh(), {{}, {0, 0, kSector * index}},
                              MakeMaterial({.color = ColorOf(reward)}));
    Object& badge = aimed::AddBadge(sector, reward, ColorOf(reward), {{0, 11.4f, -kDepth / 2 - 0.4f}});
    // The key's value is ignored: the track only serves to undo, as the drum turns, the rotation
    // that the badge inherits.
    turn.Drive({{0, 0}}, [badge = Ref(badge)](float) { badge->SetRotation({}); });

    // Three flat triggers follow the curve of the skin closely enough.
    constexpr Vec3 kPatch{6.3f, 0.5f, kDepth};
    Object& skin = AddTrigger(sector, "Skin", "Finish", kUp * kRadius, kPatch);
    skin.Add<RigidBody>().SetKinematic(true);
    // The skin's own trigger is the middle patch. These two sit 20 degrees to either side, offset
    // from its centre and not from the axle. Each covers a third of the sector: 20 degrees at
    // radius 18 is an arc of 6.28, hence the width of 6.3.
    for (const float side : {-1.f, 1.f}) {
        const Quat tilt = Euler(0, 0, side * kSector / 3);
        AddTrigger(skin, "Patch", "Finish", (tilt * kUp - kUp) * kRadius, kPatch).SetLocalRotation(tilt);
    }
    SimpleFinish& finish = skin.Add<SimpleFinish>();
    finish._reward = reward;
    finish._finishBlock = {sector};
    finish._finishEventTimer = finish._rewardTimer = 0;
    finish._allowStickCollision = true;
    finish._finishEvent.Add(AddParticles(sector, "Confetti", effects::Confetti(), kUp * kRadius),
                            &ParticleSystem::Play);
    return finish;
}

}  // namespace

void DrumFinish(Block& block) {
    Object& root = block.Root();
    AddFinishLine(block.Ground(34));
    root.AddChild("CameraLimit", block.End()).SetTag("CameraTarget");
    Object& axle = AddModel(root, "Axle", StandMesh(), {block.End() + kAxle});
    axle.SetTag("FinishGround").Add<SphereCollider>(kRadius);
    Object& drum = AddModel(axle, "Drum", FittingsMesh());
    auto& trigger = AddTrigger(root, "Gate", "Finish", {55, 60, 4}, {100, 200, 7.9f}).Add<DrumFinishTrigger>();
    trigger._drumObj = drum;
    trigger._view = aimed::AddView(root, {-58, 46, -98}, {22, 39, 0});

    Animator& animator = drum.Add<Animator>();
    Clip& turn =
        animator.AddState("Turn").Rotation(drum, {{0, {}}, {kSecondsForATurn, {0, 0, -360}, Ease::Linear}}).Loop();
    // The brake needs an animator of its own, because it lowers the speed of the drum's; on that
    // same animator it would slow itself down too.
    Animator& brake = axle.Add<Animator>();
    brake.AddTriggeredState("Stop").Drive({{0, 1}, {0.7f, 0}},
                                          [animator = Ref(animator)](float speed) { animator->SetSpeed(speed); });

    const auto showPrize = AddPrizeBanner();
    for (int i = 0; i < std::ssize(kRewards); ++i) {
        Event<>& struck = AddSector(drum, turn, i)._finishEvent;
        struck.Add(trigger, &DrumFinishTrigger::DisactiveHero);
        struck.Add(trigger, &DrumFinishTrigger::SetDrumAsStickParent);
        struck.Add(brake, &Animator::SetTrigger, "Stop");
        struck.Add(CamMove::Jolt);
        struck.Add(aimed::Sounding(launch_sounds::DrumBeat()));
        // The index is the one given to AddSector, so the banner shows the same amount as that
        // sector's _reward.
        struck.Add([showPrize, i] { showPrize(kRewards[i]); });
    }

    block.Step(kFloor).Bottomless();
    // A hero who falls short lies at the foot of the road's last pier, which hides him from the drum's viewpoint.
    FinishView& below = aimed::AddView(root, {-12, 34, -96}, {19, 8, 0});
    for (int i = 0; i < 3; ++i) {
        Event<>& caught = aimed::AddTerrace(block, 44, kConsolation)._finishEvent;
        caught.Add(below, &FinishView::Take);
        caught.Add([showPrize] { showPrize(kConsolation); });
    }
}

}  // namespace bv
