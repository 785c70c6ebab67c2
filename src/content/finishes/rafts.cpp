/*
 * Builds a finish in which the hero lands on rafts that slide across a pool, and ends up in the
 * water beside a chest. The MovingPlatform on the water trigger is the hub: the rafts refer to it,
 * the chest boat gives it an animator, a number and a fountain, and its reached event sets off the
 * splash, the hero's hand-over, the banner and the boat's approach. It must therefore exist before
 * the boat and the rafts are added. Places are counted from the pool's origin at the end of the
 * run-up, with x along the level and z across it.
 */
#include "content/finishes/plunges.h"
#include "content/models/chest.h"
#include "content/sounds/chest_clips.h"
#include "content/ui/aim_widgets.h"
#include "content/worlds/worlds.h"
#include "engine/core/random.h"
#include "gameplay/finishes/moving_platform.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/player/control.h"

namespace bv {
namespace {

using namespace palette;

// From the end of the road.
constexpr float kPoolLength = 170, kNearSide = -24, kFarSide = 38;
// The floor is 1.1 below the water's surface, so a hero who sinks to it is well inside the water
// trigger, whose top is at kWaterLevel.
constexpr float kWaterLevel = -4.5f, kPoolFloor = -5.6f, kChestLane = 28;
// A raft's middle swings 13 to either side but its half width is 7.5, so at z = 0 there is no deck
// whenever the middle is more than 7.5 away.
constexpr float kRaftWidth = 15, kSwing = 13, kRaftHeight = 7;
constexpr float kAfloat = 3.5f;  // seconds for which a raft bears the hero
constexpr Color kWater = Rgb(0x2fc4f0);

struct Raft {
    float x, length, period;
    int reward;
    Color color;
};

// Farther rafts are shorter, quicker and worth more. They cover x from 6 to 22, 31 to 45 and 55 to
// 67, which leaves gaps of 9 and 10 to jump; work these out again when changing a position or a
// length.
constexpr std::array kRafts{Raft{14, 16, 4.4f, 220, kGreen}, Raft{38, 14, 3.6f, 240, kYellow},
                            Raft{61, 12, 2.8f, 280, kPink}};

/// Keeps the chest in view ahead of the hero, and brings it alongside when he is in the water.
class ChestFerry final : public Component {
public:
    void ComeAlongside() { _lead = 26; }

private:
    void OnFrame() override {
        // The hero's place is taken in the parent's space, so the boat has to stay a direct child
        // of the pool.
        const float hero = Owner().Parent()->ToLocal(Control::Instance->Owner().Position()).x;
        // Holds the boat between x = 20 and x = 160. With the hero at 38 it makes for 96, and for
        // 64 once the lead is cut to 26.
        const Vec3 berth(std::clamp(hero + _lead, 20.f, kPoolLength - 10), kWaterLevel, kChestLane);
        // Covers 9 percent of the remaining way each time, so the boat glides to a changed berth
        // instead of jumping there.
        Owner().SetLocalPosition(Lerp(Owner().LocalPosition(), berth, 0.09f));
    }

    float _lead = 58;
};

const MeshRef& PoolMesh() {
    static const MeshRef mesh = [] {
        constexpr float kWidth = kFarSide - kNearSide, kMiddle = (kFarSide + kNearSide) / 2, kKerb = 10;
        MeshBuilder pool;
        pool.Quad(kWater, {kPoolLength, kWidth}, {{kPoolLength / 2, kWaterLevel, kMiddle}, {90, 0, 0}});
        const auto kerb = [&](int index, const Vec2& at, const Vec2& size) {
            pool.Box(index % 2 ? kWhite : kBlue, {size.x, 6, size.y}, {{at.x, kWaterLevel - 1.5f, at.y}}, 0);
        };
        for (int i = 0; i < kPoolLength / kKerb; ++i) {
            for (const float z : {kNearSide - 1, kFarSide + 1}) kerb(i, {(i + 0.5f) * kKerb, z}, {kKerb, 3});
        }
        // The end kerbs run from z = -26.5 to 40.5, which is the pool's width of 62 and 2.5 more
        // at each side to close the corners. Seven pieces of about 9.57 fill that.
        for (int i = 0; i < 7; ++i) {
            const float span = (kWidth + 5) / 7;
            for (const float x : {-1.5f, kPoolLength + 1.5f})
                kerb(i + 1, {x, kNearSide - 2.5f + (i + 0.5f) * span}, {3, span});
        }
        RandomSource random(3);
        for (int i = 0; i < 70; ++i) {
            // Lifted a little off the water, since two faces at one height would flicker through
            // each other.
            const Vec3 at(random.Range(5.f, kPoolLength - 5), kWaterLevel + 0.08f,
                          kMiddle + random.Range(-26.f, 26.f));
            pool.Quad(kWater.Lighter(0.45f), {0.7f, random.Range(3.f, 7.f)}, {at, {90, 35, 0}});
        }
        return pool.Build();
    }();
    return mesh;
}

/// One long, with its deck at the origin.
MeshRef RaftMesh(Color color) {
    // The length of one lets the z scale set the real length. The lower layers are scaled along
    // with the deck, so on a raft of 16 the white one is 16.8 long and stands out by 0.4 at each
    // end.
    return MeshBuilder()
        .Box(color, {kRaftWidth, 1.4f, 1}, {{0, -0.7f, 0}}, 0)
        .Box(kWhite, {kRaftWidth + 0.8f, 1.1f, 1.05f}, {{0, -1.6f, 0}}, 0)
        .Box(color.Darker(0.2f), {kRaftWidth - 1, 3.4f, 0.94f}, {{0, -3.6f, 0}}, 0)
        .Build();
}

ParticleStyle Spray() {
    ParticleStyle spray = effects::Dust();
    spray.colors = {kWhite, kWater.Lighter(0.6f), kWater.Lighter(0.3f)};
    spray.burst = 36;
    spray.speed = {22, 46};
    spray.size = {1, 2.2f};
    spray.life = {0.6f, 0.9f};
    spray.spread = 32;
    spray.gravity = 70;
    spray.drag = 0.5f;
    return spray;
}

/// Left on, his floor search would take a sunken raft for the road, and turn the camera away from the chest.
void LeaveHeroInTheWater() {
    Control& hero = *Control::Instance;
    // He is handed over before his component is switched off, and stays that way: nothing here
    // enables it again.
    hero.HandOver();
    hero.ParticleCube2->SetActive(false);
    hero.SetEnabled(false);
}

void AddChestBoat(Object& pool, MovingPlatform& goal) {
    static const MeshRef ring = MeshBuilder()
                                    .Sides(16)
                                    .Cylinder(kWhite, 6.5f, 1.6f, {{0, 0.6f, 0}})
                                    .Around(4,
                                            [](MeshBuilder& quarter) {
                                                quarter.Torus(kOrange, 7, 1.6f, {{0, 0.6f, 0}}, 45)
                                                    .Torus(kWhite, 7, 1.6f, {{0, 0.6f, 0}, {0, 45, 0}}, 45);
                                            })
                                    .Build();
    Object& boat = AddModel(pool, "ChestBoat", ring, {{20, kWaterLevel, kChestLane}});
    const ChestModel chest = AddChest(boat, "Chest", ChestLook::Royal, {{0, 1.4f, 0}, {0, 25, 0}, Vec3(4.4f)});
    goal._chestAnimator = boat.Add<Animator>();
    goal._chestAnimator->AddState("Open")
        .Rotation(chest.lid, {{0.35f, {}}, {0.6f, {ChestModel::kOpenAngle, 0, 0}, Ease::Overshoot}})
        .Active(chest.treasure, 0.35f, true)
        .Call(0.35f, aimed::Sounding(chest_clips::Open()));
    // Switched off at first, so that the lid does not open as soon as the level starts.
    goal._chestAnimator->SetEnabled(false);
    goal._currentRewardText = plunge::AddNumber(boat, std::to_string(goal._currentReward), {0, 18, 0}, 8, kViolet);
    goal.raised.Add(AddParticles(goal._currentRewardText->Owner(), "Sparkles", effects::Sparkles(kGold)),
                    &ParticleSystem::Play);
    goal.reached.Add(boat.Add<ChestFerry>(), &ChestFerry::ComeAlongside);

    FinishDiamonds& fountain = boat.AddChild("Fountain").Add<FinishDiamonds>();
    fountain._diamondObjectCount = 30;
    fountain._diamondPref = {"Crystal",
                             [](Object& gem) { gem.Add<MeshRenderer>(CrystalMesh(), LevelLook().crystal); }};
    fountain._initPoint = boat.AddChild("Spout", {0, 9, 0});
    fountain._openParticle = AddParticles(boat, "Confetti", effects::Confetti(), {0, 6, 0});
    goal._diamonds = fountain;
}

/// Gives the animator that slides it.
Animator& AddRaft(Object& pool, const Raft& raft, MovingPlatform& goal) {
    // Its lane is turned so that it slides across the level, and lengthens along it.
    Object& lane = pool.AddChild("Lane", {raft.x, kRaftHeight, 0}).SetLocalRotation(Euler(0, 90, 0));
    // The lane is 7 up and the raft 7 down in it, which puts the top of the deck at the pool's
    // origin height, level with the road's end.
    Object& body = lane.AddChild("Raft", {0, -kRaftHeight, 0}).SetTag("Ground");
    body.Add<RigidBody>().SetKinematic(true);
    // A thin sensor at the top of the deck, beside the solid collider that bears the hero. It
    // stops 1 short of the deck at each end: 14 long on the raft of 16.
    body.Add<BoxCollider>(Vec3(kRaftWidth, 0.2f, raft.length - 2)).SetTrigger();
    Object& deck = AddModel(body, "Deck", RaftMesh(raft.color), {.scale = {1, 1, raft.length}},
                            MakeMaterial({.receivesShadows = true}));
    deck.SetTag("Ground").Add<BoxCollider>(Vec3(kRaftWidth, 1.4f, 1)).SetCentre({0, -0.7f, 0});
    plunge::AddNumber(body, std::to_string(raft.reward), {0, 0.1f, 0}, 6.5f, raft.color)
        .Owner()
        .SetLocalRotation(Euler(90, 0, 0))
        .SetLocalScale({1, 1.4f, 1});

    auto& part = body.Add<MovingPlatformParts>();
    part._blockObj = deck;
    part._finishScale = {1, 1, raft.length + 5};
    part._reward = raft.reward;
    part._movingPlatformFiniah = goal;
    part.landedOn.Add(aimed::Sounding(plunge::Boing()));

    // It blinks as a warning and goes under, so the hero gets to the water even if he is left alone.
    Animator& sinking = lane.Add<Animator>();
    // An empty first state, so that the raft stays up until landedOn sets the trigger.
    sinking.AddState("Afloat");
    // Moves the lane and not the body, whose position the slide keeps writing. After the landing
    // the deck blinks from 2.3 seconds on, starts down at 3.5 and is at -5 by 4.4, half a unit
    // under the water.
    sinking.AddTriggeredState("Sink")
        .Offset(lane, {{kAfloat, {}}, {kAfloat + 0.9f, {0, -5, 0}, Ease::In}})
        .Tint(deck, {{kAfloat - 1.2f, kWhite},
                     {kAfloat - 0.9f, kSteel},
                     {kAfloat - 0.6f, kWhite},
                     {kAfloat - 0.3f, kSteel},
                     {kAfloat, kWhite}});
    part.landedOn.Add(sinking, &Animator::SetTrigger, "Sink");

    const Vec3 side(kSwing, -kRaftHeight, 0), otherSide(-kSwing, -kRaftHeight, 0);
    Animator& slide = body.Add<Animator>();
    // The keys replace the whole local position, so both repeat the -7. The last equals the first
    // to loop without a jump. Each crossing of 26 takes half a period: 2.2 seconds on the first
    // raft, 1.4 on the last.
    slide.AddState("Slide").Position(body, {{0, side}, {raft.period / 2, otherSide}, {raft.period, side}}).Loop();
    return slide;
}

}  // namespace

void RaftFinish(Block& block) {
    AddFinishLine(block.Ground(34));
    Object& pool = AddModel(block.Root(), "Pool", PoolMesh(), {block.End()},
                            MakeMaterial({.rim = kBlack, .receivesShadows = true}));
    for (const float z : {kNearSide + 7, kFarSide - 7})
        plunge::AddArches(pool, {0, kWaterLevel - 3, z}, kPoolLength);
    const Vec3 floorSize(kPoolLength + 100, 20, kRoadWidth);
    // The centre is half the height of 20 below kPoolFloor, which brings the top of the box to
    // kPoolFloor.
    pool.SetTag("FinishGround").Add<BoxCollider>(floorSize).SetCentre({floorSize.x / 2, kPoolFloor - 10, 0});
    AddTrigger(pool, "CameraGate", "Finish", {20, 50, 4}, {100, 120, 7.9f})
        .Add<MovingPlatformsFinishTrigger>()
        ._view = aimed::AddView(pool, {-56, 52, -70}, {25, 46, 0});

    const Vec3 underwater(floorSize.x / 2, kWaterLevel - 10, 0);
    auto& goal = plunge::AddHeroTrigger(pool, "Water", underwater, floorSize).SetTag("Water").Add<MovingPlatform>();
    goal._waterParticle = AddParticles(pool, "Spray", Spray());
    goal.reached.Add(aimed::Sounding(plunge::Splash()));
    goal.reached.Add(LeaveHeroInTheWater);
    // The reward is read when the event fires. Passing the number itself here would fix it at its
    // starting value.
    goal.reached.Add([showPrize = AddPrizeBanner(), goal = Ref(goal)] { showPrize(goal->_currentReward); });
    AddChestBoat(pool, goal);

    // Reaches 0.3 higher than the water trigger, so a falling hero enters it first.
    auto& deadZone =
        AddTrigger(pool, "Drop", "Water", underwater + kUp * 0.3f, floorSize).Add<MovingPlatformDeadZone>();
    for (const Raft& raft : kRafts) deadZone._partsAnimators.emplace_back(AddRaft(pool, raft, goal));
    block.Gap(kRafts.back().x).Bottomless();
}

}  // namespace bv
