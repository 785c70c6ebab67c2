/*
 * Builds a finish with a row of boxing lanes, where a glove on a spring knocks the hero into a
 * heap of crystals. The scenery of all lanes is one mesh, while each lane has its own glove,
 * animators and prize effects. The landing deck's catch starts BoxingRing::SquareUp, which has one
 * mark for each lane. A glove's knockedOut event then sets off the uppercut, the celebration and
 * the camera's move closer. Lane positions are worked out both in the mesh and in BoxingFinish,
 * and the two must agree.
 */
#include <array>

#include "content/finishes/fairground.h"
#include "content/finishes/score_blocks.h"
#include "content/models/chest.h"
#include "content/models/hero.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "gameplay/finishes/boxing_glove.h"
#include "gameplay/finishes/set_piece.h"
#include "gameplay/player/control.h"

namespace bv {
namespace {

using namespace fairground;
using namespace palette;

// In the order of the lanes along the road. Their number also sets the ring's length: 4 * 14 = 56.
constexpr std::array kRewards{70, 110, 160, 50};
constexpr float kLane = 14, kRingLength = kLane * kRewards.size();
constexpr float kGloveHeight = 5, kRest = 14, kWall = 23;  // the last two are behind the middle of the road
constexpr Vec3 kHoard{0, -5, -18};                         // where a punch sends the hero
constexpr float kUppercut = 34;
constexpr float kViewYaw = 36;
constexpr Vec3 kFacing{90, 0, 0};

const AudioClip& Jab() {
    static const AudioClip clip = MakeClip(
        {"GloveJab",
         {{.wave = Wave::Noise, .length = 0.14f, .pitch = 500, .endPitch = 1700, .volume = 0.2f, .attack = 0.06f},
          {.wave = Wave::Triangle,
           .at = 0.06f,
           .length = 0.25f,
           .pitch = 170,
           .endPitch = 260,
           .volume = 0.14f,
           .vibrato = 0.12f}}});
    return clip;
}

const AudioClip& KnockOut() {
    const auto bell = [](float at) {
        return Voice{.wave = Wave::Bell, .at = at, .length = 0.7f, .pitch = Note(88), .volume = 0.3f};
    };
    // The thump and the crack start together, and three bells follow 0.17 seconds apart.
    static const AudioClip clip = MakeClip({"KnockOut",
                                            {{.length = 0.25f, .pitch = 190, .endPitch = 50, .volume = 0.9f},
                                             {.wave = Wave::Noise, .length = 0.09f, .pitch = 1300, .volume = 0.6f},
                                             bell(0.25f),
                                             bell(0.42f),
                                             bell(0.59f)},
                                            0.25f});
    return clip;
}

/// A fist toward -z, to be tinted.
const MeshRef& GloveMesh() {
    static const MeshRef mesh = MeshBuilder()
                                    .Sides(16)
                                    .Sphere(kWhite, 4.4f, {{0, 0.3f, -0.4f}, {}, {1, 0.92f, 1.15f}})
                                    .Capsule(kWhite, 3, 8.2f, {{0, -1, -2.8f}, {0, 0, 90}})
                                    .Capsule(Rgb(0xe4e4ee), 1.75f, 6, {{-4, -1, -0.2f}, {90, 14, 0}})
                                    .Build();
    return mesh;
}

// Kept apart from the glove's mesh, so that the glove's tint leaves the white and gold as they
// are.
const MeshRef& CuffMesh() {
    static const MeshRef mesh = MeshBuilder()
                                    .Cylinder(kWhite, 3.2f, 3, {{0, 0, 4.8f}, kFacing})
                                    .Torus(kGold, 3.2f, 0.4f, {{0, 0, 6.2f}, kFacing})
                                    .Extrude(kWhite, StarOutline(5, 2, 0.95f), 0.8f, {{0, 4.1f, -0.6f}, kFacing})
                                    .Build();
    return mesh;
}

/// One unit long, toward -z.
const MeshRef& SpringMesh() {
    static const MeshRef mesh = [] {
        constexpr int kPieces = 48;
        // Steps of 45 degrees over 48 pieces make six turns, 12 units long.
        const auto at = [](int i) { return Vec3(Cos(i * 45.f) * 2, Sin(i * 45.f) * 2, -12.f * i / kPieces); };
        const auto coil = [&](int sides) {
            MeshBuilder coil;
            for (int i = 0; i < kPieces; ++i) coil.Sides(sides).Rod(kSteel, at(i), at(i + 1), 0.4f);
            // Squeezed to a length of one, so that the scale along z is simply the length wanted.
            // At a scale of 12 the wire is round again.
            return MeshBuilder().Add(*coil.Build(), {.scale = {1, 1, 1 / 12.f}});
        };
        return coil(5).Build(coil(3).Build(), 60);
    }();
    return mesh;
}

Color LaneColor(int reward) {
    // The bounds are the least and greatest of kRewards and must follow them. A reward of 110
    // gives 60 / 110, about 0.55.
    return ScoreColor(InverseLerp(50, 160, reward));
}

void AddBooth(MeshBuilder& mesh, float x, Color color) {
    mesh.Box(color, {kLane - 0.6f, 0.2f, kRoadWidth - 1}, {{x, 0, 0}}, 0);
    mesh.Sides(20).Torus(kWhite, 3.6f, 0.4f, {{x, 0.1f, 0}, {}, {1, 0.3f, 1}});
    mesh.Box(kPlum, {kLane - 0.4f, 27, 5}, {{x, 13.5f, kWall + 2.5f}}, 0.6f);
    mesh.Sides(14).Torus(kGold, 3.6f, 0.7f, {{x, kGloveHeight, kWall}, kFacing});
    mesh.Extrude(kGold, StarOutline(5, 2.6f, 1.2f), 1, {{x, 13, kWall}}, 0.3f);
    mesh.Box(color, {kLane - 1.6f, 8.4f, 1.4f}, {{x, 21, kWall}}, 0.5f);
    for (int i = 0; i < 4; ++i) {
        // Four strips of 3.5 across the lane, centred 5.25 and 1.75 to either side of its middle,
        // in alternating colours.
        const Vec3 at(x + (i - 1.5f) * kLane / 4, 29, kWall + 1.5f);
        mesh.Box(i % 2 ? kWhite : color, {kLane / 4, 1.2f, 9}, {at, {-22, 0, 0}}, 0.3f);
    }
    mesh.Add(*CrystalHeapMesh(), {kHoard + kRight * x, {}, {7.5f, 4, 11}});
}

const MeshRef& RingMesh() {
    static const MeshRef mesh = [] {
        MeshBuilder ring;
        AddStage(ring, {kRingLength / 2, 0, 19}, {kRingLength, 21});
        AddStage(ring, kHoard + kRight * (kRingLength / 2), {kRingLength, 19});
        // Puts the booths at 7, 21, 35 and 49, the same places that BoxingFinish gives the lanes.
        for (std::size_t i = 0; i < kRewards.size(); ++i)
            AddBooth(ring, kLane * (i + 0.5f), LaneColor(kRewards[i]));
        // The ropes stand along the far edge of the lower stage, 0.8 in from either end.
        const Vec3 corner = kHoard + Vec3(0.8f, 0, -8.6f), along = kRight * (kRingLength - 1.6f);
        for (const Vec3& foot : {corner, corner + along}) {
            ring.Sides(8).Rod(kPlum, foot, foot + kUp * 5.f, 0.8f).Sphere(kGold, 1.1f, {foot + kUp * 5.4f});
        }
        for (const float y : {1.8f, 3.8f})
            ring.Rod(y > 2 ? kPink : kWhite, corner + kUp * y, corner + along + kUp * y, 0.3f);
        return ring.Build();
    }();
    return mesh;
}

Animator& AddPunches(Object& lane, Object& glove) {
    Object& spring = AddModel(lane, "Spring", SpringMesh(), {{0, kGloveHeight, kWall}});
    // Moves the fist and stretches the spring together, so the spring keeps filling the space
    // between the wall and the cuff. At rest its length is 23 - 14 - 5 = 4, and with the fist out
    // at 1 it is 17. The lower limit of 1 keeps it from vanishing or turning inside out.
    const auto reach = [glove = Ref(glove), spring = Ref(spring)](float z) {
        glove->SetLocalPosition({0, kGloveHeight, z});
        spring->SetLocalScale({1, 1, std::max(kWall - z - 5, 1.f)});
    };
    Animator& animator = lane.Add<Animator>();
    // All three clips start at kRest, and both punches end there, so a change between them after a
    // full punch shows no jump.
    animator.AddState("Guard").Drive({{0, kRest}}, reach);
    // The feint comes forward only to 10, while the real punch goes on to 1.
    animator.AddTriggeredState("FakeHit").Drive(
        {{0, kRest}, {0.1f, kRest + 2}, {0.2f, kRest - 4, Ease::Out}, {0.45f, kRest}}, reach);
    Clip& hit = animator.AddTriggeredState("Hit").Drive(
        {{0, kRest}, {0.18f, kRest + 2.5f}, {0.3f, 2, Ease::In}, {0.42f, 1, Ease::Out}, {0.85f, kRest}}, reach);
    // Sounds at the moment when the fist has drawn back fully and starts forward.
    Cue(hit, 0.18f, lane, Jab());
    return animator;
}

/// The punch alone would only shove him along the floor; lifted, he sails into the crystals.
void Uppercut() {
    Control::Instance->Owner().Get<RigidBody>()->AddForce(kUp * kUppercut, ForceMode::Impulse);
}

void Celebrate(Object& lane, BoxingGlove& glove) {
    ParticleSystem& stars = AddParticles(lane, "Stars", effects::Sparkles(kYellow), {0, 3, 0});
    // A child of the stars, so the scale of 1.8 applies to the dust as well.
    AddParticles(stars.Owner().SetLocalScale(1.8f), "Dust", effects::Dust());
    Object& hoard = lane.AddChild("Hoard", kHoard);
    // The lane already has an animator for the punches. A second one here lets the celebration run
    // while the fist is still drawing back.
    Animator& animator = hoard.Add<Animator>();
    Clip& won =
        animator.AddTriggeredState("Won")
            .Call(0, stars, &ParticleSystem::Play)
            .Active(AddPrizeSign(lane, {0, 42, 2}, kViewYaw, glove._reward), 0.1f, true)
            .Call(0.1f, AddParticles(lane, "Confetti", effects::Confetti(), {0, 0, 6}), &ParticleSystem::Play)
            .Call(0.8f, AddParticles(hoard, "Crystals", CrystalFountain()), &ParticleSystem::Play);
    Cue(won, 0, hoard, KnockOut());
    // Nothing in "Won" plays until this event sets the trigger.
    glove.knockedOut.Add(animator, &Animator::SetTrigger, "Won");
    glove.knockedOut.Add(Uppercut);
}

BoxingGlove& AddGlove(Object& lane, int reward) {
    const Color color = LaneColor(reward);
    // At kWall - 1 the number stands just clear of the board, whose front is at kWall - 0.7.
    AddNumber(lane, {{0, 21, kWall - 1}}, 7, color, kLane - 2).text = std::to_string(reward);
    Object& fist =
        AddModel(lane, "Glove", GloveMesh(), {}, MakeMaterial({.color = color, .gloss = 0.7f})).SetTag("Glove");
    AddModel(fist, "Cuff", CuffMesh());
    // Too small to reach a hero who stands in the next lane.
    fist.Add<SphereCollider>(4).SetCentre({0, -1.5f, -1}).SetTrigger();
    auto& glove = fist.Add<BoxingGlove>();
    // Must be set before Celebrate, which reads it for the prize sign.
    glove._reward = reward;
    glove._gloveAnimator = AddPunches(lane, fist);
    Celebrate(lane, glove);
    return glove;
}

}  // namespace

void BoxingFinish(Block& block) {
    // The lanes, the ring and the columns are placed relative to this object, so their x starts at
    // 0.
    Object& line = AddRunUp(block);
    SetPieceView& view = AddView(block, -10, kRingLength, 12, {24, kViewYaw, 0});
    Object& booths =
        AddModel(line, "Ring", RingMesh(), {}, MakeMaterial({.receivesShadows = true})).SetTag("FinishGround");
    // These two columns repeat the centres of the stages in RingMesh and must move with them.
    AddStageColumn(line, {kRingLength / 2, 0, 19});
    AddStageColumn(line, kHoard + kRight * (kRingLength / 2));
    // Covers just the lower stage with the crystals. Its top is at -5 - 0.4 + 3 = -2.4, which is
    // 2.6 above that stage, so the hero comes to rest in the heap and not on the boards beneath.
    booths.Add<BoxCollider>(Vec3(kRingLength, 6, 19)).SetCentre(kHoard + Vec3(kRingLength / 2, -0.4f, 0));

    auto& ring = booths.Add<BoxingRing>();
    for (std::size_t i = 0; i < kRewards.size(); ++i) {
        // The lane's origin is the middle of its floor, so the glove, the wall and the hoard have
        // the same local coordinates in all lanes.
        Object& lane = line.AddChild("Lane", kRight * (kLane * (i + 0.5f)));
        AddGlove(lane, kRewards[i]).knockedOut.Add(view, &SetPieceView::CloseIn, 30.f);
        // Raised by the hero's radius, so that his centre can be put on the mark while he touches
        // the floor. The marks are in the order of the lanes.
        ring._marks.emplace_back(lane.AddChild("Mark", kUp * kHeroRadius));
    }
    AddLandingDeck(block, line)._caught.Add(ring, &BoxingRing::SquareUp);
}

}  // namespace bv
