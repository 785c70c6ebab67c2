/*
 * Builds a finish that sends the hero up past a tower in a rocket, with a higher reward at each
 * ring. RocketLaunchFinish hangs the models, effects and triggers on one seat object and fills in
 * the RocketFinish on the approach. Markers for rings and lamps put flat triggers in the flight
 * path and refer back to that component. Its events drive the rest: boarding sets the camera,
 * launched stops the steam and moves the view back, and rewardRaised feeds the RingTally, which
 * decides when the banner may show.
 */
#include "content/finishes/aimed_finishes.h"
#include "content/sounds/launch_sounds.h"
#include "content/ui/aim_widgets.h"
#include "engine/animation/animator.h"
#include "gameplay/finishes/rocket_finish.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/player/cam_move.h"

namespace bv {
namespace {

using namespace palette;

// Heights are from the hero's seat.
constexpr float kCapsuleBase = -9, kDeck = -19, kTowerTop = 62, kTowerX = -11;
// One ring for each, from the lowest up. They stand at 10, 19.4 and so on to 57 for the sixth,
// still under the tower's top at 62; a seventh would be at 66.4, above it.
constexpr std::array kRewards{50, 70, 90, 110, 130, 160};
constexpr float kFirstRing = 10, kRingPitch = 9.4f;

/// Shows the rewards of the rings as he passes them, but only once the camera has drawn back from the top of the
/// tower, whose badge the banner would hide.
class RingTally final : public Component {
public:
    // Has to be set before the launch, since calling an empty std::function throws.
    std::function<void(int)> show;

    void Launched() {
        constexpr float kDrawingBack = 0.9f;  // seconds
        // Rings passed in this time are only remembered. If 50 and 70 both come within it, 70
        // alone is shown at its end, and later rewards are shown as they come.
        After(kDrawingBack, [this] {
            _clear = true;
            // Zero means that no ring has been passed yet, and then there is nothing to show.
            if (_reward > 0) show(_reward);
        });
    }

    void Raised(int reward) {
        _reward = reward;
        if (_clear) show(reward);
    }

private:
    int _reward = 0;
    bool _clear = false;
};

void AddFins(MeshBuilder& mesh, Color color, const Vec3& root, float size) {
    mesh.Around(4, [&](MeshBuilder& fin) {
        // The outline is in units of size: a fin reaches 0.9 * size outward from its root and 0.35
        // * size below it.
        fin.Extrude(color, {{0, 0}, {0.9f, -0.35f}, {0.9f, 0.4f}, {0, 1.4f}}, 0.16f, {root, {}, Vec3(size)});
    });
}

const MeshRef& CapsuleMesh() {
    static const MeshRef mesh = [] {
        MeshBuilder rocket;
        // The hull ends at -1.4 and the nose begins above 4.2. The space between is left open
        // because the hero sits at 0, behind glass that is a model of its own with a see-through
        // material.
        rocket.Sides(16)
            .Lathe(kWhite, {{0, -8}, {2.2f, -8}, {3.2f, -5.5f}, {3.4f, -3}, {3.1f, -1.4f}, {0, -1.4f}})
            .Torus(kRed, 3.1f, 0.6f, {{0, -1.4f, 0}})
            .Cone(kDark, 2.2f, 1.4f, {{0, -8.4f, 0}}, 1.4f)
            .Extrude(kGold, StarOutline(5, 1.5f, 0.7f), 0.6f, {{0, -4.3f, -3.3f}})
            .Cone(kRed, 2.5f, 4, {{0, 6.2f, 0}})
            .Torus(kWhite, 2.4f, 0.35f, {{0, 4.2f, 0}});
        AddFins(rocket, kRed, {2.4f, -7.8f, 0}, 3);
        return rocket.Build();
    }();
    return mesh;
}

const MeshRef& BoosterMesh() {
    static const MeshRef mesh = [] {
        MeshBuilder booster;
        booster.Sides(16).Cone(kDark, 3.6f, 1.6f, {{0, -9.7f, 0}}, 2.4f);
        // The bands are as high as they are far apart, 1.9, so they close up into one tube.
        for (int band = 0; band < 4; ++band)
            booster.Cylinder(band % 2 ? kWhite : kBlue, 3.6f, 1.9f, {{0, -11.4f - 1.9f * band, 0}});
        // The fin tips come down to -17.6 - 0.35 * 4.2, about -19.07, so the booster stands on
        // them at kDeck.
        AddFins(booster, kYellow, {3.4f, -17.6f, 0}, 4.2f);
        return booster.Build();
    }();
    return mesh;
}

const MeshRef& TowerMesh() {
    static const MeshRef mesh = [] {
        constexpr float kBay = 4.5f;
        MeshBuilder tower;
        tower.Sides(5).Mirrored([](MeshBuilder& side) {
            side.Rod(kOrange, {2, kDeck, 0}, {2, kTowerTop, 0}, 0.55f);
        });
        // One brace for each bay, leaning the other way each time as x changes sign. The 81 from
        // deck to top hold exactly 18 bays of 4.5; a height that did not divide evenly would leave
        // the last stretch without a brace.
        for (float y = kDeck, x = 2; y + kBay <= kTowerTop; y += kBay, x = -x) {
            tower.Rod(kOrange.Lighter(0.4f), {x, y, 0}, {-x, y + kBay, 0}, 0.32f);
        }
        return tower.Extrude(kGold, StarOutline(5, 4.6f, 2.2f), 1.4f, {{0, kTowerTop + 3, 0}}, 0.4f).Build();
    }();
    return mesh;
}

Object& AddParachute(Object& seat) {
    static const MeshRef mesh = [] {
        MeshBuilder chute;
        for (int gore = 0; gore < 10; ++gore) {
            // Ten gores of 36 degrees close the circle, and each turn also places one line, from
            // above the hero to the canopy's rim.
            const Vec3 turn(0, 36 * gore, 0);
            chute
                .Lathe(gore % 2 ? kWhite : kPink, {{0, 18}, {9, 16}, {7.8f, 19.4f}, {4.6f, 21.8f}, {0, 22.6f}},
                       {{}, turn}, 36)
                .Rod(kWhite, {0, 7.5f, 0}, Euler(turn) * Vec3(8.8f, 16, 0), 0.12f);
        }
        return chute.Build();
    }();
    // Inactive until it is wanted. The animator sits on this object and scales the canopy below
    // it, so the opening plays once the parachute is switched on.
    Object& parachute = seat.AddChild("Parachute").SetActive(false);
    Object& canopy = AddModel(parachute, "Canopy", mesh);
    parachute.Add<Animator>().AddState("Open").Scale(canopy, {{0, 0.2f}, {0.3f, 1, Ease::Overshoot}});
    return parachute;
}

ParticleStyle Blaze(int burst, float rate, float scale) {
    ParticleStyle style = effects::Dust();
    style.material = {.unlit = true};
    style.colors = {kYellow, kOrange, kYellow.Lighter(0.6f), kWhite};
    style.burst = burst;
    style.rate = rate;
    style.loop = true;
    style.size = {1.8f * scale, 3.2f * scale};
    style.speed = {12 * scale, 26 * scale};
    style.direction = -kUp;
    // A burst flies out in all directions, while a steady flame keeps to a narrow jet along the
    // downward direction.
    style.spread = burst > 0 ? 180 : 22;
    return style;
}

void AddEffects(Object& seat, RocketFinish& finish) {
    ParticleStyle steam = effects::Dust();
    steam.rate = 24;
    steam.loop = true;
    steam.speed = {25, 45};
    steam.size = {3, 5};
    steam.spread = 100;
    finish._startFire = AddParticles(seat, "StartFire", steam, kUp * kDeck);
    // The steam loops and would not end by itself.
    finish.launched.Add(*finish._startFire, &ParticleSystem::Stop);
    finish._bigExplosion = AddParticles(seat, "BigExplosion", Blaze(50, 0, 2.4f), kUp * (kDeck + 5));

    // This goes up with the hero, and so does the capsule on it.
    finish._littleExplosion = AddParticles(seat, "LittleExplosion", effects::Sparkles(kYellow));
    Object& capsule =
        AddModel(finish._littleExplosion->Owner(), "Capsule", CapsuleMesh(), {}, MakeMaterial({.gloss = 0.7f}));
    AddModel(capsule, "Glass", Meshes::Sphere(), {{0, 1.2f, 0}, {}, {6.8f, 7.6f, 6.8f}},
             MakeMaterial({.color = Rgb(0xbfeaff, 0.2f), .gloss = 1, .blend = Blend::Alpha}));
    AddParticles(capsule, "Flame", Blaze(0, 110, 1.3f), kUp * kCapsuleBase);
}

RocketFinishDistaceTrigger& AddMarker(Object& marker, RocketFinish& finish, float toFlightPath) {
    // The box is moved from the marker into the flight path at x = 0. A ring is centred there and
    // passes 0; a lamp stands at -11 on the tower and passes 11.
    marker.SetTag("Finish").Add<BoxCollider>(Vec3(2, 0.2f, 2)).SetCentre({toFlightPath, 0, 1.1f}).SetTrigger();
    auto& trigger = marker.Add<RocketFinishDistaceTrigger>();
    trigger._rocketFinish = finish;
    return trigger;
}

void AddRings(Object& seat, RocketFinish& finish) {
    static const MeshRef ring = MeshBuilder()
                                    .Sides(20)
                                    .Torus(kWhite, 6.6f, 0.6f)
                                    .Rod(kWhite, {kTowerX + 2, 0, 0}, {-6.6f, 0, 0}, 0.4f)
                                    .Build();
    for (std::size_t i = 0; i < kRewards.size(); ++i) {
        // The colour follows the ring's place and not its reward: fifths from 0, blue, to 1, pink.
        // The 1.f keeps the division in floats, as whole numbers would give 0 for all but the last
        // ring.
        const Color color = ScoreColor(i / (kRewards.size() - 1.f));
        Object& marker =
            AddModel(seat, "Ring", ring, {kUp * (kFirstRing + kRingPitch * i)}, MakeMaterial({.color = color}));
        Object& badge = aimed::AddBadge(marker, kRewards[i], color, {{12.5f, 0, 0}, {0, 20, 0}});
        RocketFinishDistaceTrigger& trigger = AddMarker(marker, finish, 0);
        trigger._reward = kRewards[i];
        ParticleStyle confetti = effects::Confetti();
        confetti.burst = 16;
        confetti.spread = 90;
        trigger._parts1 = AddParticles(badge, "Confetti", confetti);
        trigger._parts2 =
            AddParticles(marker.AddChild("Flash").SetLocalScale(2), "Sparkles", effects::Sparkles(color));
    }
}

void AddLamps(Object& seat, RocketFinish& finish) {
    static const MeshRef lamp = MeshBuilder().Sides(8).Sphere(kWhite, 1.15f).Build();
    // The lamps share these two materials, so a lamp needs the lit one to change to; recolouring
    // the dark one would light them all.
    const MaterialRef dark = MakeMaterial({.color = kDark}), lit = MakeMaterial({.color = kYellow, .unlit = true});
    // Lamps come at half the ring pitch from 5.3 on, so every second one is level with a ring.
    // Twelve fit, the last at 57.
    for (float y = kFirstRing - kRingPitch / 2; y < kTowerTop - 2; y += kRingPitch / 2) {
        AddMarker(AddModel(seat, "Lamp", lamp, {{kTowerX, y, -0.6f}}, dark), finish, -kTowerX)._finishMat = lit;
    }
}

}  // namespace

void RocketLaunchFinish(Block& block) {
    constexpr float kPadLength = 36;
    RocketFinish& finish = aimed::AddApproach(block).Add<RocketFinish>();
    block.Step(-8);
    // Raised by 19, so that kDeck in the seat's space is the height of block.End() again. The end
    // is read here, before the plinth is added.
    Object& seat = block.Root().AddChild("Seat", block.End() + Vec3(24, -kDeck, 0));
    aimed::AddPlinth(block, kPadLength, kViolet);
    // After a short flight he comes down on this, which stands the capsule on the pad.
    seat.AddChild("Rest", kUp * (kDeck - kCapsuleBase - 4)).SetTag("FinishGround").Add<BoxCollider>(Vec3(4));

    finish._heroStartPoint = seat.AddChild("Hatch", {-6, 3, 0});
    finish._heroStartPoint2 = seat;
    finish._rocket = AddModel(seat, "Booster", BoosterMesh());
    finish._parachute = AddParachute(seat);
    AddModel(seat, "Tower", TowerMesh(), {kRight * kTowerX});
    AddEffects(seat, finish);
    AddRings(seat, finish);
    AddLamps(seat, finish);
    AddAimPanel();

    // Square on, since the camera's tilt in flight is about the level's axis and would roll any other view. Far
    // enough back that the rocket stands on its pad above the aim dial, and the tower's star below the progress
    // bar.
    finish._view = aimed::AddView(seat, {0, 8, -149}, {0, 0, 0});
    finish.boarding.Add(*finish._view, &FinishView::Take);
    finish.boarding.Add([focus = Ref(seat.AddChild("Focus", {0, 14, 0}))] { CamMove::Instance->SetTarget(focus); });
    finish.boarding.Add(aimed::Sounding(launch_sounds::Ready()));
    finish.launched.Add(aimed::Sounding(launch_sounds::LiftOff()));
    // Farther back in flight, so that a weak launch, which the camera hardly follows, leaves room for the banner.
    finish.launched.Add(aimed::AddView(seat.AddChild("Flight"), {0, 8, -175}, {-5, 0, 0}), &FinishView::Take);
    auto& tally = seat.Add<RingTally>();
    tally.show = AddPrizeBanner();
    finish.launched.Add(tally, &RingTally::Launched);
    finish.rewardRaised.Add(tally, &RingTally::Raised);
    // Sounds at every raised reward, also while the tally still holds the banner back.
    finish.rewardRaised.Add([ring = aimed::Sounding(launch_sounds::Ring())](int) { ring(); });
}

}  // namespace bv
