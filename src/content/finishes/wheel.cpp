/*
 * Builds a finish in the shape of an octagonal wheel with eight reward platforms, round a fixed
 * hub that carries a chest. WheelOfRewardsFinish makes hub and wheel siblings, so whatever turns
 * the wheel takes platforms and spokes along but leaves the chest and the prize signs still. A
 * platform's won event sets off its flash, confetti and sign, while the chest's animator is handed
 * to the wheel's own component. The hub must exist before the platforms, since their signs hang on
 * it, and the finish component before the nets, which call it.
 */
#include <array>

#include "content/finishes/fairground.h"
#include "content/finishes/score_blocks.h"
#include "content/models/chest.h"
#include "engine/animation/animator.h"
#include "gameplay/finishes/set_piece.h"
#include "gameplay/finishes/wheel_finish.h"

namespace bv {
namespace {

using namespace fairground;
using namespace palette;

// Eight entries, 360 / 8 = 45 degrees apart. Their number is bound to the factor 0.4142 below,
// which holds for an octagon, and their least and greatest values, 50 and 160, to the colour scale
// in AddPlatform.
constexpr std::array kRewards{160, 50, 100, 60, 130, 50, 80, 70};
constexpr float kSlice = 360.f / kRewards.size();
constexpr float kRadius = 25, kHubRadius = 8;
constexpr float kPlatformWidth = 2 * kRadius * 0.4142f;  // the side of an octagon
constexpr float kFace = -1.5f;                           // the wheel lies behind the hero, so it never hides him
constexpr Vec3 kAxle{36, 6, 0}, kFacing{90, 0, 0};
constexpr Vec3 kStage{0, -38, 7};  // from the axle
constexpr float kViewYaw = 27;

// One white mesh serves the eight platforms, which tint their own renderers. The origin is the
// middle of the tread's top, with the axle at y = -25, so the wedge tapers to the wheel's centre.
const MeshRef& PlatformMesh() {
    static const MeshRef mesh =
        MeshBuilder()
            .Extrude(kWhite, {{0, -kRadius}, {kPlatformWidth / 2, 0}, {-kPlatformWidth / 2, 0}}, 4,
                     {{0, -0.6f, kFace + 2}})
            .Box(kWhite, {kPlatformWidth - 1.5f, 2, 11}, {{0, -1, 2.5f}}, 0.5f)
            .Build();
    return mesh;
}

const MeshRef& SpokesMesh() {
    static const MeshRef mesh = [] {
        const auto spoke = [](MeshBuilder& one) {
            const Vec3 corner(kPlatformWidth / 2 - 0.3f, kRadius - 0.7f, kFace);
            one.Sides(6).Rod(kCream, {0, 0, kFace}, corner, 0.6f);
            one.Sides(8).Rod(kGold, corner - kForward * 1.8f, corner + kForward * 10.f, 1.3f);
            one.Sphere(kGold, 1.7f, {corner - kForward * 1.8f});
            for (const float x : {-5.f, 0.f, 5.f}) one.Sides(6).Sphere(kWhite, 0.7f, {{x, kRadius - 1, -3.1f}});
        };
        return MeshBuilder().Around(kRewards.size(), spoke, kForward).Build();
    }();
    return mesh;
}

/// The hub, which stands still, and the trestle behind the wheel.
const MeshRef& StandMesh() {
    static const MeshRef mesh = [] {
        MeshBuilder stand;
        stand.Sides(24).Cylinder(kPlum, kHubRadius, 14, {{0, 0, 4.5f}, kFacing});
        stand.Torus(kGold, kHubRadius, 0.9f, {{0, 0, -2.5f}, kFacing});
        // The shelf's top is at -4.3 + 0.5 = -3.8, the height at which AddOpening stands the
        // chest.
        stand.Box(kGold, {10, 1, 7}, {{0, -4.3f, -5.5f}});
        stand.Sides(8).Mirrored([](MeshBuilder& side) { side.Rod(kCream, {0, 0, 11}, {14, -38, 11}, 1.8f, 2.4f); });
        AddStage(stand, kStage, {40, 18});
        return stand.Build();
    }();
    return mesh;
}

// The track is a flat zero and its value goes unused: the state loops for the sake of the
// callback, which keeps setting the world rotation, so the number hangs level while its platform
// goes round.
void KeepUpright(Object& object) {
    object.Add<Animator>()
        .AddState("Hang")
        .Drive({{1, 0}}, [object = Ref(object)](float) { object->SetRotation({}); })
        .Loop();
}

void AddPlatform(Object& rim, Object& hub, std::size_t index) {
    const int reward = kRewards.at(index);
    const Color color = ScoreColor(InverseLerp(50, 160, reward));
    // Index 2 gives 90 degrees, a quarter of the way round. The same turn places the platform and
    // tilts it, so its own y axis points away from the axle.
    const Quat turn = Euler(0, 0, kSlice * index);
    Object& object = rim.AddChild("Platform", turn * kUp * kRadius).SetLocalRotation(turn);
    Object& model = AddModel(object, "Model", PlatformMesh());
    model.Get<MeshRenderer>()->tint = color;
    KeepUpright(AddNumber(object, {{0, -8, kFace - 0.9f}}, 6.6f, color, 12).Owner());
    // A little narrower than the platform, so that the hero's middle decides between two neighbours.
    AddTrigger(object, "Landing", "Finish", {0, -2, 0}, {kPlatformWidth - 3, 4, 8}).Add<FinishTrigger>();

    Animator& flash = object.Add<Animator>();
    flash.AddTriggeredState("Won").Tint(model, {{0, color}, {0.16f, color.Lighter(0.75f)}, {0.32f, color}}).Loop();
    auto& platform = object.Add<WheelFinishPlatform>();
    platform.reward = reward;
    platform.won.Add(flash, &Animator::SetTrigger, "Won");
    platform.won.Add(AddParticles(object, "Confetti", effects::Confetti()), &ParticleSystem::Play);
    platform.won.Add(AddPrizeSign(hub, {0, kRadius + 14, 0}, kViewYaw, reward), &Object::SetActive, true);
}

Animator& AddOpening(Object& hub) {
    const ChestModel chest = AddChest(hub, "Chest", ChestLook::Royal, {{0, -3.8f, -6}, {0, 8, 0}, Vec3(4)});
    Animator& animator = hub.Add<Animator>();
    Clip& open =
        animator.AddTriggeredState("Open")
            .Scale(chest.body, {{0, 1}, {0.15f, 0.85f}, {0.45f, 1.2f, Ease::Overshoot}})
            .Rotation(chest.lid, {{0.2f, {}}, {0.5f, {ChestModel::kOpenAngle, 0, 0}, Ease::Overshoot}})
            .Active(chest.treasure, 0.2f, true)
            .Call(0.3f, AddParticles(hub, "Crystals", CrystalFountain(), {0, 2, -7}), &ParticleSystem::Play);
    Cue(open, 0.25f, hub, Fanfare());
    return animator;
}

/// For a hero who falls short or flies over, and, a little later, for one who has come to rest anywhere else.
void AddSafetyNets(Object& line, WheelFinishMono& wheel) {
    // The box is 200 high and centred 100 below top, so top is its upper edge: the first net spans
    // y from -206 to -6 with no delay, the second from -50 to 150 with a delay of 4.
    for (const auto& [top, delay] : {std::pair{-6.f, 0.f}, {150.f, 4.f}}) {
        auto& net = AddTrigger(line, "Net", "Finish", {204.5f, top - 100, 1.01f}, {400, 200, 2}).Add<HeroCatcher>();
        net._delay = delay;
        net._caught.Add(wheel, &WheelFinishMono::DrawHeroIn);
    }
}

}  // namespace

void WheelOfRewardsFinish(Block& block) {
    Object& line = AddRunUp(block);
    AddView(block, kAxle.x - kRadius - 22, kAxle.x + kRadius + 3, 16, {13, kViewYaw, 0});
    block.Gap(kAxle.x + kRadius);

    Object& hub = AddModel(line, "Hub", StandMesh(), {kAxle});
    AddStageColumn(line, kAxle + kStage);
    Object& wheel = AddModel(line, "Wheel", SpokesMesh(), {kAxle}, MakeMaterial({.gloss = 0.6f})).SetTag("Finish");
    wheel.Add<SphereCollider>(kRadius + 6).SetTrigger();
    wheel.Add<PlayerFixPositionMono>();
    auto& finish = wheel.Add<WheelFinishMono>();
    finish.animator = AddOpening(hub);
    Object& rim = wheel.AddChild("Platforms");
    for (std::size_t i = 0; i < kRewards.size(); ++i) AddPlatform(rim, hub, i);
    AddSafetyNets(line, finish);
}

}  // namespace bv
