/*
 * Builds a finish in which the hero drops down a well, through rings that narrow with depth, onto
 * a treasury floor. Entering the mouth hands him to the draught, which steers the fall, and also
 * sets off the sound, hides the pointer and shows the cave floor. The rings and the floor share
 * one AbyssFinish, which sits on the brink: each ring carries its award and a reference to it, and
 * the floor calls its Finished. Brink and mouth must therefore be made before the parts that are
 * bound to them.
 */
#include "content/finishes/plunges.h"
#include "content/models/chest.h"
#include "content/sounds/chest_clips.h"
#include "content/ui/aim_widgets.h"
#include "content/worlds/worlds.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "gameplay/finishes/abyss_finish.h"
#include "gameplay/finishes/simple_finish.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/obstacles/hazards.h"
#include "gameplay/player/cam_move.h"
#include "gameplay/player/control.h"

namespace bv {
namespace {

using namespace palette;

// From the middle of the well's mouth.
constexpr float kRadius = 38, kDepth = 168;
// Ring i hangs at -18 - 25 * i, so the sixth is at -143, one spacing above the floor at -168.
constexpr float kFirstRing = -18, kRingSpacing = 25;
constexpr float kWidestFall = 20;  // well inside the first ring
constexpr Color kDeepest = Rgb(0x3a3288);

struct Ring {
    float radius;
    int award;
    Color color;
};

// Listed from the top down, as the index sets the height. The awards add up to 160.
constexpr std::array kRings{Ring{24, 50, kBlue},   Ring{17, 15, kTeal},     Ring{13, 15, kGreen},
                            Ring{10, 20, kYellow}, Ring{7.5f, 25, kOrange}, Ring{5.5f, 35, kPink}};

/// The air of the well: it slows the fall enough to be watched, and draws the hero clear of the wall.
class Draught final : public Component {
public:
    // Control is handed over before the body is kept, because OnStep does nothing until _hero is
    // set and would otherwise compete with the player's steering. The drag stays on the body
    // afterwards.
    void Catch() {
        SecureLevel();
        Control::Instance->HandOver();
        CamMove::Instance->SetTarget(Control::Instance->Owner());
        _hero = Control::Instance->Owner().Get<RigidBody>();
        _hero->drag = 1.5f;
    }

private:
    void OnStep() override {
        if (!_hero || _hero->Kinematic()) return;
        const float x = Owner().ToLocal(_hero->Owner().Position()).x;
        // Within 20 of the middle the sideways speed is zero, so he falls straight and the place
        // where he came in decides which rings he meets. Beyond that he is drawn back in
        // proportion to the excess: at x = 30 the speed is (20 - 30) * 6 = -60. The vertical speed
        // is left to gravity and drag.
        _hero->SetVelocity({(std::clamp(x, -kWidestFall, kWidestFall) - x) * 6, _hero->Velocity().y, 0});
    }

    Ref<RigidBody> _hero;
};

/// A ring's number goes once the hero has fallen past the ring, so that it does not climb the screen into the
/// total.
class FallenPast final : public Component {
    void OnStep() override {
        constexpr float kBelow = 10;
        // The number hangs 4 above its ring, so it goes when he is about 6 below the ring itself.
        if (Control::Instance->Owner().Position().y < Owner().Position().y - kBelow) Owner().SetActive(false);
    }
};

/// Only the far side is walled, so that the fall can be seen.
const MeshRef& WallMesh() {
    static const MeshRef mesh = [] {
        constexpr float kCourse = 12, kStone = 15;  // high, and degrees wide
        const Keys<Color> shade{{0, Rgb(0xd8d4f4)}, {60, Rgb(0x8478d8)}, {kDepth, kDeepest}};
        // The fixed seed gives the same wall in every run.
        RandomSource random(7);
        MeshBuilder wall;
        for (int course = 0; course < kDepth / kCourse; ++course) {
            const float depth = (course + 0.5f) * kCourse;
            // Yaw 0 is the far side and 180 the near one, which stays open. Odd courses start half
            // a stone, 7.5 degrees, further round, so that the joints are staggered.
            for (float yaw = -82 + course % 2 * kStone / 2; yaw < 166; yaw += kStone) {
                const Vec3 out(Sin(yaw), 0, Cos(yaw));
                const Color stone = shade.At(depth).Darker(random.Range(0.f, 0.12f));
                wall.Box(stone, {11.4f, kCourse, 4},
                         {out * (kRadius + 2 + random.Range(0.f, 0.8f)) - kUp * (depth + 1), {0, yaw, 0}}, 0);
                if (course < 2 || !random.Chance(0.13f)) continue;
                wall.Gem(random.Chance(0.5f) ? Rgb(0x8af0ff) : Rgb(0xffa8f0), 1.7f, 7,
                         {out * (kRadius - 1) - kUp * depth, {130, yaw, 0}});
            }
        }
        wall.Sides(24).Cylinder(shade.At(kDepth), kRadius + 4, 6, {{0, -kDepth - 3, 0}});
        wall.Cylinder(kGold, 27, 0.4f, {{0, -kDepth, 0}}).Cylinder(kViolet, 25, 0.6f, {{0, -kDepth, 0}});
        // The rim goes from -90 to 165 degrees. At this radius 15 degrees is about 10.5 long and a
        // stone is 11.4, so neighbours overlap; the 0.05 between their heights keeps the tops from
        // flickering. A negative odd index gives -1, which still counts as odd.
        for (int stone = -6; stone <= 11; ++stone) {
            const Vec3 turn(0, stone * kStone, 0), place(0, stone % 2 ? -1.7f : -1.75f, kRadius + 2);
            wall.Box(stone % 2 ? kWhite : kViolet, {11.4f, 3, 5}, {Euler(turn) * place, turn}, 0);
        }
        return wall.Build();
    }();
    return mesh;
}

void AddRing(Object& well, const Ring& ring, float height, AbyssFinish& abyss) {
    constexpr float kHeroReach = 2.6f;  // he counts only if he is wholly inside
    // The first ring's trigger reaches 24 - 2.6 = 21.4 to each side, just past the widest fall of
    // 20, while the last reaches only 2.9.
    Object& trigger = plunge::AddHeroTrigger(well, "Ring", kUp * height, {2 * (ring.radius - kHeroReach), 1, 4});
    const MeshRef mesh = MeshBuilder().Sides(24).Torus(ring.color, ring.radius, 0.9f).Build();
    Object& look = AddModel(trigger, "Circle", mesh, {}, MakeMaterial({.emission = ring.color * 0.25f}));
    // The factors 0.75 and 0.66 make a direction of length about 1, which puts the number over the
    // hoop itself, whatever its radius.
    plunge::AddNumber(look, "+" + std::to_string(ring.award), Vec3(0.75f, 0, 0.66f) * ring.radius + kUp * 4.f, 6.5f,
                      ring.color)
        .Owner()
        .Add<FallenPast>();

    ParticleStyle burst = effects::Sparkles(ring.color);
    burst.burst = 40;
    burst.size = {1.2f, 2.2f};
    burst.area = {ring.radius * 0.7f, 0, ring.radius * 0.7f};
    auto& circle = trigger.Add<CircleController>();
    circle._award = ring.award;
    circle._particle = AddParticles(trigger, "Burst", burst);
    circle._selfTrigger = trigger.Get<Collider>();
    circle._circle = look;
    circle._abyssFinish = abyss;
}

void AddPointer(Object& well, AbyssFinishTrigger& mouth) {
    static const MeshRef arrow =
        MeshBuilder().Cone(kPink, 3.6f, 5, {.turn = {180, 0, 0}}).Cylinder(kPink, 1.6f, 5, {{0, 5, 0}}).Build();
    Object& pointer = AddModel(well, "Pointer", arrow, {{0, 4, 0}});
    pointer.Add<Animator>().AddState("Bob").Offset(pointer, {{0, {}}, {0.45f, {0, 3, 0}}, {0.9f, {}}}).Loop();
    mouth.entered.Add(pointer, &Object::SetActive, false);
}

void AddTreasury(Object& well, AbyssFinish& abyss, AbyssFinishTrigger& mouth) {
    Object& floor = well.AddChild("Treasury", {0, -kDepth, 0}).SetTag("FinishGround");
    // The top of the collider is at -9.7 + 10 = 0.3, level with the violet disc of the wall mesh
    // and the foot of the chest.
    floor.Add<BoxCollider>(Vec3(200, 20, kRoadWidth)).SetCentre({0, -9.7f, 0});
    for (const Vec3& at : {Vec3(-12, 0, 15), {25, 0, 12}, {-2, 0, 28}, {14, 0, -13}, {-9, 0, -14}, {28, 0, -9}}) {
        AddModel(floor, "Heap", CrystalHeapMesh(), {at, {0, at.x * 20, 0}, Vec3(6)});
    }
    const ChestModel chest = AddChest(floor, "Chest", ChestLook::Crystal, {{10, 0.3f, 13}, {0, 30, 0}, Vec3(5.5f)});
    // Seen from down here, the world's floor would show as a bright band below the well's.
    static const MeshRef cave = MeshBuilder().Sides(24).Cylinder(kDeepest, 110, 1).Build();
    Object& caveFloor = AddModel(floor, "CaveFloor", cave, {-kUp}).SetActive(false);
    mouth.entered.Add(caveFloor, &Object::SetActive, true);

    Animator& lid = floor.Add<Animator>();
    // An empty first state, so that the lid stays closed until Open is triggered.
    lid.AddState("Shut");
    lid.AddTriggeredState("Open")
        .Rotation(chest.lid, {{0, {}}, {0.3f, {ChestModel::kOpenAngle, 0, 0}, Ease::Overshoot}})
        .Active(chest.treasure, 0.02f, true);

    // The trigger is 1.2 high about the floor's origin, so it stands 0.3 clear of the solid top
    // and is met on landing.
    auto& bottom = AddTrigger(floor, "Bottom", "Finish", {}, {200, 1.2f, kRoadWidth}).Add<SimpleFinish>();
    bottom._sendingAward = bottom._flicker = false;
    bottom._finishEventTimer = 0;
    bottom._finishEvent.Add(CamMove::Jolt);
    bottom._finishEvent.Add(lid, &Animator::SetTrigger, "Open");
    bottom._finishEvent.Add(aimed::Sounding(chest_clips::Open()));
    bottom._finishEvent.Add(AddParticles(floor, "Confetti", effects::Confetti(), {10, 6, 13}),
                            &ParticleSystem::Play);
    bottom._finishEvent.Add(abyss, &AbyssFinish::Finished);
}

}  // namespace

void WellFinish(Block& block) {
    AddFinishLine(block.Ground(34));
    Object& well = AddModel(block.Root(), "Well", WallMesh(), {block.End() + kRight * kRadius});
    // It starts 0.05 beyond z = 0, and so keeps off the plane in which the hero falls.
    auto& abyss = AddTrigger(well, "Brink", "Finish", {0, 50, 4}, {2 * kRadius + 60, 120, 7.9f}).Add<AbyssFinish>();
    abyss.awarded.Add(AddPrizeBanner());

    // It reaches far past the wall, so that the draught brings back a hero who overshoots.
    auto& mouth = plunge::AddHeroTrigger(well, "Mouth", {60, -6.5f, 0}, {2 * kRadius + 120, 10, kRoadWidth})
                      .Add<AbyssFinishTrigger>();
    // The mouth's trigger ends 11.5 below the well's origin and the first ring hangs at 18, so the
    // draught has hold of him before any ring is reached.
    mouth.entered.Add(well.Add<Draught>(), &Draught::Catch);
    mouth.entered.Add(well.Add<KillDeadZone>(), &KillDeadZone::KillDeadthZone);
    mouth.entered.Add(aimed::Sounding(plunge::Fall()));
    AddPointer(well, mouth);
    for (int i = 0; i < std::ssize(kRings); ++i) AddRing(well, kRings[i], kFirstRing - kRingSpacing * i, abyss);
    AddTreasury(well, abyss, mouth);
    block.Gap(kRadius).Bottomless();
}

}  // namespace bv
