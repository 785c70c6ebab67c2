/*
 * Builds a finish in which the hero goes to a mark on a pad, takes aim there and is thrown along a
 * lane of rewards. RunUpFinish gives the FinishStart on the approach its goal point, beacon and
 * aim bar, then ties the rest to its events: the hint shows from onMark until grown, and thrown
 * starts the lane's timer.
 */
#include "content/finishes/aimed_finishes.h"
#include "content/models/hero.h"
#include "content/sounds/launch_sounds.h"
#include "content/ui/aim_widgets.h"
#include "engine/animation/animator.h"
#include "gameplay/finishes/aimed_run_up.h"
#include "gameplay/finishes/throwing_finish.h"

namespace bv {
namespace {

using namespace palette;

// Room for the mark and its arrows: the mark's middle is 10 from block.End(), and the farther
// arrow's tip is at 10 + 11 + 2.6 = 23.6.
constexpr float kPadLength = 24;

const MeshRef& MarkMesh() {
    static const MeshRef mesh = [] {
        MeshBuilder mark;
        mark.Sides(24);
        // Each smaller disc is 0.06 thicker than the one around it, so its face stays visible on
        // top.
        for (int ring = 0; ring < 4; ++ring)
            mark.Cylinder(ring % 2 ? kPink : kWhite, 6.4f - 1.5f * ring, 0.2f + 0.06f * ring);
        const std::vector<Vec2> chevron{{0, 5}, {2.6f, 0}, {0, -5}, {-1.8f, -5}, {0.8f, 0}, {-1.8f, 5}};
        for (const float x : {8.f, 11.f}) mark.Extrude(kYellow, chevron, 0.3f, {{x, 0, 0}, {90, 0, 0}});
        return mark.Build();
    }();
    return mesh;
}

/// An arrow that bobs over the mark until the hero is on his way there.
Object& AddBeacon(Object& mark) {
    // The cone is turned over to point down at the mark, with the shaft above it.
    static const MeshRef mesh = MeshBuilder()
                                    .Cone(kYellow, 3.6f, 4.5f, {{}, {180, 0, 0}})
                                    .Cylinder(kYellow, 1.6f, 5, {{0, 4.5f, 0}})
                                    .Build();
    Object& beacon = AddModel(mark, "Beacon", mesh, {{0, 7, 0}}, MakeMaterial({.emission = kYellow * 0.15f}));
    beacon.Add<Animator>().AddState("Bob").Offset(beacon, {{0, {}}, {0.5f, {0, 3, 0}}, {1, {}}}).Loop();
    return beacon;
}

}  // namespace

void RunUpFinish(Block& block) {
    FinishStart& start = aimed::AddApproach(block).Add<FinishStart>();
    Object& mark = AddModel(block.Root(), "Mark", MarkMesh(), {block.End() + kRight * 10.f});
    aimed::AddPlinth(block, kPadLength, kViolet);
    // One radius up, so that a hero whose middle is here just touches the mark.
    start.FinishPoint = mark.AddChild("FinishPoint", kUp * kHeroRadius);
    start.FinishBlock = AddBeacon(mark);
    start._finalAimTask = AddAimBar();

    Object& hint = AddHoldHint();
    start.onMark.Add(hint, &Object::SetActive, true);
    start.onMark.Add(aimed::Sounding(launch_sounds::Ready()));
    start.grown.Add(hint, &Object::SetActive, false);
    start.thrown.Add(aimed::Sounding(launch_sounds::Hurl()));
    start.thrown.Add(AddParticles(mark, "Dust", effects::Dust()), &ParticleSystem::Play);
    start.thrown.Add(aimed::AddLane(block, 36, {50, 60, 70, 85, 100, 120, 140, 160}, 78),
                     &ThrowingForceFinish::StartTimer);
}

}  // namespace bv
