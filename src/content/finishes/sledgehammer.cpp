/*
 * Builds a strength-tester finish: a ringed target to land on, a hammer beside it, and a column of
 * prize boxes with a marker and blocks in its way. A landing caught by the deck hides the pointer
 * and sets off the hammer's clip. At the moment of the blow that clip calls the target, which
 * holds the ring sizes and the column's finish component. One index, the tier, runs through
 * target, panels, boxes and blocks: tier 0 is the outermost colour, the lowest box and the lowest
 * blocks. A change to the rewards or the rings must keep the two lists in step.
 */
#include <array>

#include "content/finishes/fairground.h"
#include "content/finishes/score_blocks.h"
#include "content/models/chest.h"
#include "content/worlds/worlds.h"
#include "engine/animation/animator.h"
#include "gameplay/finishes/set_piece.h"
#include "gameplay/finishes/sledgehammer_finish.h"
#include "gameplay/player/control.h"

namespace bv {
namespace {

using namespace fairground;
using namespace palette;

// Each ring of the target has the colour of the box that it wins. Outside them all lies the lowest.
constexpr std::array kRewards{50, 70, 90, 120, 160};
// Half-widths along the road, widest first, and one fewer than the rewards: ring i takes the
// colour of tier i + 1, which leaves tier 0 for the strip outside.
constexpr std::array kRings{21.f, 15.f, 9.f, 3.5f};
constexpr float kBullseye = 24;

// The hammer's head comes down at x = 13 + 22 = 35, short of the column at 47. Pivot and column
// share z = 17, so that the machine stands in one plane.
constexpr Vec3 kColumn{47, 0, 17}, kHammerPivot{13, 9, 17}, kStage{38, 0, 17.5f};
constexpr float kHammerLength = 22;
constexpr float kLowestBox = 6, kStorey = 14;
constexpr float kMarkerOverBox = 8;  // level with its chest
// With five rewards this is 6 + 14 * 5 = 76, and the boxes stand at 6, 20, 34, 48 and 62.
constexpr float kColumnHeight = kLowestBox + kStorey * kRewards.size();
// Shared by the view, the pointer and the prize signs; changing it for one alone would leave the
// arrow or the signs askew to the camera.
constexpr float kViewYaw = 30;

// Spreads the tiers evenly from 0 to 1, so tier 2 of five gives 0.5. The 1.f keeps the division in
// floating point; whole numbers would give 0 for every tier but the last.
Color TierColor(std::size_t tier) {
    return ScoreColor(tier / (kRewards.size() - 1.f));
}

const AudioClip& Swing() {
    static const AudioClip clip = MakeClip(
        {"HammerSwing",
         {{.wave = Wave::Noise, .length = 0.3f, .pitch = 300, .endPitch = 1800, .attack = 0.2f, .decay = 1}}});
    return clip;
}

const AudioClip& Blow() {
    static const AudioClip clip =
        MakeClip({"HammerBlow",
                  {{.length = 0.4f, .pitch = 140, .endPitch = 42, .volume = 0.9f},
                   {.wave = Wave::Noise, .length = 0.12f, .pitch = 900},
                   {.wave = Wave::Bell, .length = 0.7f, .pitch = Note(62), .volume = 0.3f},
                   {.at = 0.05f,
                    .length = 1.3f,
                    .pitch = 420,
                    .endPitch = 1500,
                    .volume = 0.16f,
                    .attack = 0.1f,
                    .decay = 2}},
                  0.25f});
    return clip;
}

const MeshRef& TargetMesh() {
    static const MeshRef mesh = [] {
        MeshBuilder target;
        // The mesh has its origin at the bullseye, hence the shift of 36.5 - 24 = 12.5: the strip
        // runs from 0.5 to 72.5 along the line.
        target.Box(TierColor(0), {72, 0.1f, kRoadWidth - 1}, {{36.5f - kBullseye, 0, 0}}, 0);
        // The layers are nested boxes with one centre, not cut-out rings. Each is slightly taller
        // and deeper than the one before (the first tops are at 0.08, 0.11, 0.14 and 0.17), so
        // that no two faces share a plane and flicker.
        for (std::size_t i = 0; i < kRings.size(); ++i) {
            target.Box(kWhite, {2 * kRings[i] + 0.7f, 0.16f + 0.12f * i, kRoadWidth - 0.8f + 0.2f * i}, {}, 0);
            target.Box(TierColor(i + 1), {2 * kRings[i], 0.22f + 0.12f * i, kRoadWidth - 0.7f + 0.2f * i}, {}, 0);
        }
        return target.Extrude(kWhite, StarOutline(5, 3.2f, 1.5f), 0.7f, {{}, {90, 0, 0}}).Build();
    }();
    return mesh;
}

const MeshRef& MachineMesh() {
    static const MeshRef mesh = [] {
        MeshBuilder machine;
        AddStage(machine, kStage, {60, 17});
        machine.Box(kPlum, {9, kColumnHeight, 2}, {kColumn + Vec3(0, kColumnHeight / 2, 3)});
        for (std::size_t i = 0; i < kRewards.size(); ++i) {
            const Vec3 at = kColumn + Vec3(0, kLowestBox + kStorey * (i + 0.5f), 1.9f);
            machine.Box(TierColor(i).Lighter(0.3f), {5, kStorey - 1, 0.4f}, {at});
        }
        for (const float x : {-4.6f, 4.6f}) {
            const Vec3 foot = kColumn + Vec3(x, 0, 2);
            machine.Sides(8).Rod(kGold, foot, foot + kUp * kColumnHeight, 0.7f);
        }
        machine.Box(kPlum, {12, 2.4f, 9}, {kColumn + kUp * 1.2f});
        const Vec3 top = kColumn + Vec3(0, kColumnHeight, 1);
        machine.Sides(14).Lathe(
            kGold, {{0, 0}, {6.4f, 0}, {6.2f, 1}, {4.6f, 2.6f}, {3.8f, 6.5f}, {2.4f, 8.4f}, {0, 9}}, {top});
        machine.Extrude(kPink, StarOutline(5, 4.4f, 2.1f), 1.6f, {top + kUp * 12.f}, 0.5f);
        // The anvil's top is at 1.4, the height at which AddHammer sets the button.
        machine.Cylinder(kSteel, 5.6f, 1.4f, {{kHammerPivot.x + kHammerLength, 0.7f, kColumn.z}});
        for (const float z : {-2.4f, 2.4f}) {
            machine.Extrude(kPlum, {{-5, -9}, {5, -9}, {1.8f, 1.8f}, {-1.8f, 1.8f}}, 1.4f,
                            {kHammerPivot + kForward * z}, 0.3f);
        }
        return machine.Cylinder(kGold, 1.4f, 7.5f, {kHammerPivot, {90, 0, 0}}).Build();
    }();
    return mesh;
}

/// It lies along x from its pivot, as it does when it strikes.
const MeshRef& HammerMesh() {
    static const MeshRef mesh = [] {
        MeshBuilder hammer;
        const Vec3 head = kRight * kHammerLength;
        hammer.Rod(kBrown.Lighter(0.25f), kRight * -4.f, head + kRight * 5.4f, 1.1f)
            .Sphere(kGold, 1.7f, {kRight * -4.f});
        // The head stands upright across the shaft, so that at zero rotation a flat steel face
        // points down at the button.
        hammer.Sides(16).Cylinder(kOrange, 4.6f, 12, {head}).Cylinder(kCream, 4.75f, 3, {head});
        for (const float y : {-5.6f, 5.6f}) hammer.Cylinder(kSteel, 5.1f, 2.2f, {head + kUp * y});
        return hammer.Build();
    }();
    return mesh;
}

Prefab SpilledCrystal() {
    return {"Crystal", [](Object& crystal) {
                crystal.SetTag("Debris").SetLayer(Layers::kCutPiece).Add<SphereCollider>(1.4f);
                AddModel(crystal, "Gem", CrystalMesh(), {.turn = {20, 0, 25}}, LevelLook().crystal);
            }};
}

SledgehammerFinishBox& AddBox(Object& column, std::size_t tier) {
    static const MeshRef shelf = MeshBuilder().Box(kWhite, {13, 5.4f, 7}, {{0, 2, 0}}, 0.7f).Build();
    Object& object = column.AddChild("Box", {11.6f, kLowestBox + kStorey * tier, 0});
    AddModel(object, "Shelf", shelf).Get<MeshRenderer>()->tint = TierColor(tier);
    // Tiers 0 and 1 get wooden chests, 2 and 3 royal ones, and 4 the crystal one. The 4 is written
    // out, so it has to follow the last index if rewards are added.
    const ChestLook look = tier == 4 ? ChestLook::Crystal : tier >= 2 ? ChestLook::Royal : ChestLook::Wooden;
    const ChestModel chest = AddChest(object, "Chest", look, {{0, 4.7f, -0.5f}, {}, Vec3(3.2f + 0.2f * tier)});

    auto& box = object.Add<SledgehammerFinishBox>();
    box._reward = kRewards.at(tier);
    box._textMesh = {AddNumber(object, {{0, 2.1f, -3.8f}}, 5.4f, TierColor(tier), 12)};
    box._diamondPref = SpilledCrystal();
    // One crystal for every ten of the reward: 5 from the lowest box, 16 from the highest.
    box._diamondObjectCount = box._reward / 10;
    box._openParticle = {AddParticles(object, "Sparkles", effects::Sparkles(TierColor(tier)), {0, 6, -4})};

    Animator& animator = object.Add<Animator>();
    // Open is the only state and waits for no trigger, so the animator is kept disabled to hold
    // the chest shut until something enables it.
    animator.SetEnabled(false);
    Clip& open =
        animator.AddState("Open")
            .Offset(chest.body, {{0, {}}, {0.3f, {0, 0, -4}}})
            .Scale(chest.body, {{0, 1}, {0.35f, 1.25f, Ease::Overshoot}})
            .Rotation(chest.lid, {{0.1f, {}}, {0.4f, {ChestModel::kOpenAngle, 0, 0}, Ease::Overshoot}})
            .Active(chest.treasure, 0.1f, true)
            .Active(AddPrizeSign(object, {-37, 12, -4}, kViewYaw, box._reward), 0.2f, true)
            .Call(0.3f, AddParticles(object, "Crystals", CrystalFountain(), {0, 9, -5}), &ParticleSystem::Play)
            .Call(0.3f, AddParticles(object, "Confetti", effects::Confetti(), {-11, 0, -5}), &ParticleSystem::Play);
    Cue(open, 0.2f, object, Fanfare());
    return box;
}

/// Pairs of blocks up the column, in the marker's way.
std::vector<Ref<Object>> AddCutBlocks(Object& column) {
    constexpr float kHeight = kStorey / 4;
    std::vector<Ref<Object>> blocks;
    // Eight blocks to a tier, two across and four high, listed from the bottom up. Block 13, for
    // example, is on the right in row 6, at 6 + 3.5 * 6.5 = 28.75, and has the colour of tier 1,
    // whose storey runs from 20 to 34. The whole-number divisions by 2 and 8 do this grouping.
    for (std::size_t i = 0; i < 8 * kRewards.size(); ++i) {
        const Vec3 at(i % 2 ? 1.85f : -1.85f, kLowestBox + kHeight * (i / 2 + 0.5f), 0);
        Object& block = AddModel(column, "CutBlock", Meshes::Cube(), {at, {}, {3.6f, kHeight - 0.1f, 3.2f}});
        block.SetTag("Debris").SetLayer(Layers::kCutPiece).Add<BoxCollider>().SetTrigger();
        block.Get<MeshRenderer>()->tint = TierColor(i / 8);
        blocks.emplace_back(block);
    }
    return blocks;
}

SledgehammerFinish& AddColumn(Object& line) {
    static const MeshRef marker = MeshBuilder()
                                      .Box(kWhite, {8, 2, 5})
                                      .Extrude(kGold, StarOutline(5, 4.6f, 2.3f), 1.8f, {{0, 0.6f, -3.2f}}, 0.6f)
                                      .Build();
    Object& column = line.AddChild("Column", kColumn);
    auto& finish = column.Add<SledgehammerFinish>();
    finish._handle =
        AddModel(column, "Marker", marker, {{0, 4, 0}}, MakeMaterial({.emission = kGold * 0.15f, .gloss = 0.8f}));
    finish._lowestPoint = column.AddChild("LowestPoint", kUp * (kLowestBox + kMarkerOverBox));
    // The end points are at 14 and 70, four storeys apart, so each quarter of the way brings the
    // marker level with the next chest: a quarter is 28, which is 8 above box 1 at 20.
    finish._highPoint = column.AddChild("HighPoint", kUp * (kColumnHeight - kStorey + kMarkerOverBox));
    finish._cutedBlocks = AddCutBlocks(column);
    // Lowest tier first, so that a box's place in the list is its tier.
    for (std::size_t tier = 0; tier < kRewards.size(); ++tier) finish._boxes.emplace_back(AddBox(column, tier));
    return finish;
}

SledgehammerTarget& AddTarget(Object& line) {
    static const MeshRef arrow =
        MeshBuilder()
            .Extrude(kPink, {{0, 0}, {3.4f, 4}, {1.4f, 4}, {1.4f, 7}, {-1.4f, 7}, {-1.4f, 4}, {-3.4f, 4}}, 1.4f, {},
                     0.3f)
            .Build();
    Object& object =
        AddModel(line, "Target", TargetMesh(), {kRight * kBullseye}, MakeMaterial({.receivesShadows = true}));
    Object& pointer = AddModel(object, "Pointer", arrow, {.turn = {0, kViewYaw, 0}});
    pointer.Add<Animator>()
        .AddState("Bob")
        .Position(pointer, {{0, {0, 3, 0}}, {0.45f, {0, 6, 0}}, {0.9f, {0, 3, 0}}})
        .Loop();
    auto& target = object.Add<SledgehammerTarget>();
    // These are measured from the target's own origin, which is why the object itself is placed at
    // the bullseye.
    target._rings.assign(kRings.begin(), kRings.end());
    return target;
}

Animator& AddHammer(Object& line, SledgehammerTarget& target) {
    // The end of the swing, the squashed button, the dust, the sound and the call to the target
    // all hang on this one time; they would drift apart if any had its own.
    constexpr float kBlowTime = 0.7f;
    static const MeshRef cushion = MeshBuilder().Sides(16).Dome(kPink, 4.8f, {.scale = {1, 0.75f, 1}}).Build();
    const Vec3 anvil(kHammerPivot.x + kHammerLength, 1.4f, kColumn.z);
    Object& button = AddModel(line, "Button", cushion, {anvil});
    ParticleSystem& dust = AddParticles(line, "Dust", effects::Dust(), anvil);
    AddParticles(dust.Owner().SetLocalScale(2), "Sparks", effects::Sparkles(kGold));

    Object& hammer = AddModel(line, "Hammer", HammerMesh(), {kHammerPivot}, MakeMaterial({.gloss = 0.5f}));
    Animator& animator = hammer.Add<Animator>();
    // The sway runs between 68 and 76 degrees and Strike starts from 72, so the hammer jumps by 4
    // degrees at most whenever the landing comes.
    animator.AddState("Poised").Rotation(hammer, {{0, {0, 0, 68}}, {0.9f, {0, 0, 76}}, {1.8f, {0, 0, 68}}}).Loop();
    // The hammer draws back to 108 degrees by 0.42 s, falls flat by 0.7 s, rebounds to 20 and
    // settles at 4. The button keeps its full height until 0.02 s before the blow, then is crushed
    // to a quarter of it.
    Clip& strike = animator.AddTriggeredState("Strike")
                       .Rotation(hammer, {{0, {0, 0, 72}},
                                          {0.42f, {0, 0, 108}},
                                          {kBlowTime, {}, Ease::In},
                                          {0.95f, {0, 0, 20}, Ease::Out},
                                          {1.5f, {0, 0, 4}, Ease::Bounce}})
                       .Stretch(button, {{kBlowTime - 0.02f, Vec3(1)},
                                         {kBlowTime, {1.15f, 0.25f, 1.15f}},
                                         {1, {1, 0.7f, 1}, Ease::Overshoot}})
                       .Call(kBlowTime, dust, &ParticleSystem::Play)
                       .Call(kBlowTime, target, &SledgehammerTarget::Strike);
    Cue(strike, 0.42f, hammer, Swing());
    Cue(strike, kBlowTime, hammer, Blow());
    return animator;
}

}  // namespace

// The target is made before the hammer because the strike clip is bound to it, and is given its
// finish before the deck can set off a blow. The pointer is looked up by name at the end, so it
// has to stay a child of the target called "Pointer".
void StrengthTesterFinish(Block& block) {
    Object& line = AddRunUp(block);
    AddView(block, -2, 60, 20, {17, kViewYaw, 0});
    AddModel(line, "Machine", MachineMesh());
    AddStageColumn(line, kStage);
    SledgehammerTarget& target = AddTarget(line);
    target._finish = AddColumn(line);

    HeroCatcher& landing = AddLandingDeck(block, line);
    landing._caught.Add(AddHammer(line, target), &Animator::SetTrigger, "Strike");
    landing._caught.Add(*target.Owner().FindChild("Pointer"), &Object::SetActive, false);
}

}  // namespace bv
