/*
 * Supplies the parts that set-piece finishes share: run-up, camera view, landing deck, prize sign,
 * crystals and sounds. AddRunUp goes first, for it returns the object on which AddLandingDeck
 * hangs the deck. Positions on that object count from the finish line, while AddView converts its
 * distances to count from the start of the block. The deck is a row of AddStage tops, each carried
 * on down by AddStageColumn, and AddPrizeSign gets its figures from AddNumber.
 */
#include "content/finishes/fairground.h"

#include "content/finishes/score_blocks.h"
#include "content/worlds/viaduct.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "gameplay/finishes/set_piece.h"
#include "gameplay/player/control.h"
#include "gameplay/sound/sound_controller.h"

namespace bv::fairground {
namespace {

using namespace palette;

constexpr float kDeckLength = 120, kEarshot = 70;
// The middles of three stages 40 long, which meet edge to edge from 0 to 120. They must be changed
// together with kDeckLength.
constexpr std::array kDeckStages{20.f, 60.f, 100.f};

const MeshRef& DeckMesh() {
    static const MeshRef mesh = [] {
        MeshBuilder deck;
        for (const float x : kDeckStages) AddStage(deck, {x, 0, 0}, {40, kRoadWidth});
        return deck.Build();
    }();
    return mesh;
}

}  // namespace

Object& AddRunUp(Block& block) {
    AddFinishLine(block.Ground(kRunUp));
    return block.Root().AddChild("SetPiece", block.End());
}

SetPieceView& AddView(Block& block, float from, float to, float lift, const Vec3& turn) {
    auto& view = block.Root().AddChild("View").Add<SetPieceView>();
    // A from of -10 becomes 24, which is on the run-up, ten short of the line.
    view._from = kRunUp + from;
    view._to = kRunUp + to;
    view._lift = lift;
    view._turn = turn;
    return view;
}

// The landing trigger rises only 0.3 above the deck (-4.7 + 5), so a hero who is still flying over
// it does not touch it.
HeroCatcher& AddLandingDeck(Block& block, Object& line) {
    block.Gap(kDeckLength);
    Object& deck = AddModel(line, "Deck", DeckMesh(), {}, MakeMaterial({.receivesShadows = true}));
    for (const float x : kDeckStages) AddStageColumn(deck, {x, 0, 0});
    // The collider is 20 deep and centred 10 down, which puts its upper face level with the stage
    // tops.
    deck.SetTag("FinishGround")
        .Add<BoxCollider>(Vec3(kDeckLength, 20, kRoadWidth))
        .SetCentre({kDeckLength / 2, -10, 0});
    // It begins where the hero can no longer start a blade from the road, and goes on past the deck's end.
    auto& landing =
        AddTrigger(line, "Landing", "Finish", {201.5f, -4.7f, 0}, {400, 10, kRoadWidth}).Add<HeroCatcher>();
    landing._caught.Add([] { SoundController::Instance->PlayLandingFinishSound(); });
    return landing;
}

void AddStage(MeshBuilder& mesh, const Vec3& top, const Vec2& size) {
    mesh.Box(kCream, {size.x, 1, size.y}, {top - kUp * 0.5f}, 0);
    mesh.Box(kGold, {size.x, 0.8f, size.y + 0.8f}, {top - kUp * 1.2f}, 0);
    // The count is rounded down and the width then stretched to fill the stage: 40 gives ten flaps
    // of 4, and 42 gives ten of 4.2. Below 4 there are none.
    const int stripes = static_cast<int>(size.x / 4);
    const float width = size.x / stripes;
    for (int i = 0; i < stripes; ++i) {
        const std::vector<Vec2> flap{
            {-width / 2, 0}, {-width / 2, -3}, {0, -4.6f}, {width / 2, -3}, {width / 2, 0}};
        mesh.Extrude(i % 2 ? kWhite : kPlum.Lighter(0.2f), flap, size.y,
                     {top + Vec3((i + 0.5f) * width - size.x / 2, -1.6f, 0)});
    }
    // The funnel narrows to radius 3 at 12 below the top, where AddStageColumn starts a column of
    // the same radius and ten sides. Change the two together.
    mesh.Sides(10).Cone(kPlum, 3, 8, {top - kUp * 8.f}, size.y * 0.42f);
}

void AddStageColumn(Object& parent, const Vec3& top) {
    // Modelled one unit tall, from 0 down to -1, so the heights here are fractions of the whole
    // column.
    static const MeshRef mesh = [] {
        constexpr int kStripes = 6;
        MeshBuilder column;
        column.Sides(10);
        for (int i = 0; i < kStripes; ++i) {
            column.Cylinder(i % 2 ? kCream : kPlum.Lighter(0.55f), 3, 1.f / kStripes,
                            {{0, -(i + 0.5f) / kStripes, 0}});
        }
        column.Cylinder(kGold, 4.6f, 0.05f, {{0, -0.94f, 0}})
            .Cylinder(kPlum.Lighter(0.4f), 7.5f, 0.04f, {{0, -0.98f, 0}});
        return column.Build();
    }();
    AddPillar(parent, mesh, top - kUp * 12.f);
}

TextMesh& AddNumber(Object& parent, const At& at, float size, Color backing, float maxWidth) {
    Object& object =
        parent.AddChild("Reward", at.position).SetLocalRotation(Euler(at.turn)).SetLocalScale(at.scale);
    TextMesh& text = object.Add<TextMesh>();
    // The outline grows with the figures: size 11 gives about 0.85. The text itself is left to the
    // caller.
    text.style = {.size = size, .outline = size / 13, .outlineColor = backing.Darker(0.6f)};
    text.maxWidth = maxWidth;
    return text;
}

Object& AddPrizeSign(Object& parent, const Vec3& position, float yaw, int reward) {
    Object& sign = parent.AddChild("PrizeSign", position).SetLocalRotation(Euler(12, yaw, 0)).SetActive(false);
    const auto glow =
        MakeMaterial({.color = kYellow, .blend = Blend::Alpha, .unlit = true, .texture = "icons/rays"});
    Object& rays = AddModel(sign, "Rays", Meshes::Quad(), {{0, 0, 2}, {}, Vec3(34)}, glow);
    AddNumber(sign, {}, 11, kViolet, 40).text = "+" + std::to_string(reward);
    // This clip does not loop. The sign is at full size after 0.35 seconds, and the rays turn at
    // 45 degrees a second until their track ends at 20.
    sign.Add<Animator>()
        .AddState("Spring")
        .Scale(sign, {{0, 0.05f}, {0.35f, 1, Ease::Overshoot}})
        .Rotation(rays, {{0, {}}, {20, {0, 0, 900}, Ease::Linear}});
    return sign;
}

ParticleStyle CrystalFountain() {
    return {.mesh = CrystalMesh(),
            .material = {.emission = kWhite * 0.1f, .gloss = 0.8f},
            .colors = {Rgb(0xd93cf0), Rgb(0xf06bff), Rgb(0xb43cf5)},
            .burst = 14,
            .rate = 26,
            .life = {1, 1.4f},
            .speed = {28, 46},
            .size = {0.6f, 0.95f},
            .direction = Normalized({0, 1, -0.35f}),
            .spread = 30,
            .gravity = 60};
}

void Cue(Clip& clip, float time, Object& source, const AudioClip& sound) {
    // The distance is measured along x alone, at the moment the clip reaches this time. The volume
    // falls from 0.6 beside the object to 0.4 at 35 away, and from 70 on nothing is played. Cues
    // on one object share its AudioSource.
    clip.Call(time, [speaker = Ref(source.GetOrAdd<AudioSource>()), sound] {
        const float away = std::abs(Control::Instance->Owner().Position().x - speaker->Owner().Position().x);
        if (away < kEarshot) speaker->PlayOneShot(sound, 0.6f - 0.4f * away / kEarshot);
    });
}

const AudioClip& Fanfare() {
    static const AudioClip clip = [] {
        Sound sound{"FairgroundFanfare", {}, 0.3f};
        // The last two notes start together. Notes that start later last longer, from 0.25 seconds
        // for the first to 0.85 for the final pair.
        for (const auto& [at, note] : {std::pair{0.f, 72.f}, {0.09f, 76}, {0.18f, 79}, {0.3f, 84}, {0.3f, 88}}) {
            sound.voices.push_back({.wave = Wave::Triangle,
                                    .at = at,
                                    .length = 0.25f + at * 2,
                                    .pitch = Note(note),
                                    .volume = 0.3f,
                                    .vibrato = 0.008f});
            // A quieter bell doubles the note 12 semitones, an octave, higher.
            sound.voices.push_back(
                {.wave = Wave::Bell, .at = at, .length = 0.5f, .pitch = Note(note + 12), .volume = 0.1f});
        }
        return MakeClip(sound);
    }();
    return clip;
}

}  // namespace bv::fairground
