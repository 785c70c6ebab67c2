/*
 * Builds the pieces for the crystal rush: a big crystal, a die on a column, a crumbling platform
 * and a shrine. They are wired up by events: a counter on a group of cubes or crystals points at
 * the object that reacts, and the big crystal and the platform hang their effects on their own
 * components' events. Work done at build time is placement and wiring, while the lambdas and calls
 * registered here run during play.
 */
#include "content/obstacles/props.h"
#include "content/worlds/worlds.h"
#include "engine/audio/audio.h"
#include "gameplay/cutting/collectibles.h"
#include "gameplay/cutting/cutable_object.h"
#include "gameplay/obstacles/crystal_rush.h"
#include "gameplay/obstacles/obstacle_parts.h"
#include "gameplay/player/control.h"
#include "gameplay/sound/sound_controller.h"

namespace bv {
namespace {

using namespace palette;

constexpr float kDieSize = 8;

// Both callers put an ObstacleCubeCounter on the group that is passed in, so the crystal has to be
// a child of that group.
void AddCountedCrystal(Object& group, const Vec3& position) {
    MakeCrystal(group.AddChild("Crystal", position)).Owner().Add<CutableDiamond>();
}

void Chime() {
    // Looked up at the moment of the call, so the event can be wired before the controller exists.
    SoundController::Instance->PlayCristallSound();
}

const MeshRef& DieMesh() {
    static const MeshRef mesh = [] {
        // Turns that carry the -z face to each of the six sides. Entries i and 5 - i are opposite,
        // and their pips add up to seven, as on a real die: 1 and 6, 2 and 5, 3 and 4. Keep both
        // lists in the same order.
        const std::array<Vec3, 6> faces{{{0, 0, 0}, {0, 90, 0}, {90, 0, 0}, {-90, 0, 0}, {0, -90, 0}, {0, 180, 0}}};
        const std::array<const char*, 6> pips{"4",    "08",    "048",
                                              "0268", "02468", "023568"};  // cells of a 3 by 3 grid
        MeshBuilder die;
        die.Box(kWhite, Vec3(kDieSize), {}, 0.9f).Sides(8);
        for (std::size_t face = 0; face < faces.size(); ++face) {
            for (const char* pip = pips[face]; *pip; ++pip) {
                // Each digit is a cell from 0 to 8: the remainder by 3 gives the column, the
                // quotient the row. Cell 4 is the middle, and 8 gives (2.1, 2.1). The spot is laid
                // out on the -z face and then turned with it.
                const int cell = *pip - '0';
                const Vec3 at((cell % 3 - 1) * 2.1f, (cell / 3 - 1) * 2.1f, -kDieSize / 2);
                die.Sphere(face == 0 ? kPink : kDark, 0.85f, {Euler(faces[face]) * at, faces[face], {1, 1, 0.25f}});
            }
        }
        return die.Build();
    }();
    return mesh;
}

}  // namespace

void AddBigCrystal(Block& block, const Vec2& position) {
    Object& crystal = block.Root().AddChild("BigCrystal", {position, 0});
    Diamond& diamond = MakeCrystal(crystal);
    // The sphere starts at z = 7.02 - 7 = 0.02, so despite its size it stays just behind the plane
    // z = 0.
    crystal.Get<SphereCollider>()->SetRadius(7).SetCentre({0, 0, 7.02f});
    diamond._diamondObj->SetLocalScale(3.6f);
    Object& halo = AddModel(crystal, "Halo", Meshes::Quad(), {{4, -2, 3}, {15, kTowardCamera, 0}, Vec3(30)},
                            MakeMaterial({.blend = Blend::Alpha, .unlit = true, .texture = "icons/rays"}));
    crystal.Add<BigCrystal>().littleCrystal = {"LittleCrystal", [](Object& little) { MakeCrystal(little); }};
    // Release hides the halo and plays the chime; the halo is a separate model and wouldn't vanish
    // by itself.
    diamond.releasedCrystal.Add(halo, &Object::SetActive, false);
    diamond.releasedCrystal.Add(Chime);
}

void AddDie(Block& block, float x, int height) {
    Object& column = block.Cubes(shapes::Tower(3, height), {.x = x});
    // The crystals' centres are 1.7 above the cubes and the die's underside 3.4 above, so the die
    // seems to rest on them.
    const float top = height * kCubeSize;
    for (const float side : {-2.f, 2.f}) AddCountedCrystal(column, {side, top + 1.7f, 0});
    // The column is both the counted group and the object that reacts, so its own animator gets
    // the Roll trigger.
    column.Add<ObstacleCubeCounter>().allCubesCutObject = column;
    column.Add<FullCutedObstacle>()._animTrigger = "Roll";

    Object& die = AddProp(column, "Die", DieMesh(), {{0, top + 3.4f + kDieSize / 2, 0}});
    die.SetTag("Obstacle").SetLayer(Layers::kLooseBlade).Add<BoxCollider>(Vec3(kDieSize)).SetSurface(0.6f, 0.8f);
    // Kinematic, so that gravity doesn't pull the die down while the column still stands.
    die.Add<RigidBody>().SetKinematic(true);
    die.Add<Dice>();
    // It would only be in the way of the view, so it goes once it has been seen to land.
    ParticleSystem& confetti = AddParticles(column, "Confetti", effects::Confetti(), kUp * 4.f);
    // The confetti belongs to the column and not to the die, because the die is switched off at
    // the very moment the confetti starts.
    column.Add<Animator>()
        .AddTriggeredState("Roll")
        .Call(0, Chime)
        .Call(2.2f, confetti, &ParticleSystem::Play)
        .Active(die, 2.2f, false);
}

void AddCrumblingPlatform(Block& block, const Vec2& nearEdge, float length, float refugeX) {
    constexpr int kColumns = 6, kRows = 4, kCourses = 2;
    static const AudioClip rumble = MakeClip(
        {"Crumble",
         {{Wave::Noise, 0, 2.6f, 260, 140, 0.8f, 0.05f, 1}, {Wave::Noise, 0, 0.12f, 2400, 1200, 0.5f, 0.002f, 6}},
         0.3f});
    static const MeshRef brick = MeshBuilder().Box(kWhite, Vec3(0.94f), {}, 0.1f).Build();
    // The deck is cut into 6 by 2 by 4 cells. With a length of 30 each is 5 long and 2.5 high.
    const Vec3 size(length, 5, kRoadWidth), cell = size / Vec3(kColumns, kCourses, kRows);
    KeepRevivesOff(block, nearEdge.x - 2, nearEdge.x + length + 2, refugeX);
    // An object's position is its centre, so half the size is added along x and taken off y;
    // nearEdge is then the top corner where the hero steps on.
    Object& platform =
        block.Root().AddChild("CrumblingPlatform", {nearEdge + Vec2(length, -size.y) / 2.f, 0}).SetTag("Ground");
    BoxCollider& floor = platform.Add<BoxCollider>(size);
    auto& crush = platform.Add<CrushPlatform>();
    for (int i = 0; i < kColumns * kRows * kCourses; ++i) {
        // Counts along x first, then z, then y, so the lower course is made first. Piece 31 is 24
        // + 6 + 1, which gives index (1, 1, 1).
        const glm::ivec3 index(i % kColumns, i / (kColumns * kRows), i / kColumns % kRows);
        // Small tilts of at most 2, 4 and 2 degrees, derived from i, so the deck looks uneven but
        // the same each time. The tint below varies likewise, in four steps from 0.15 to 0.54.
        const Vec3 askew(i * 7 % 5 - 2, i * 5 % 9 - 4, i * 3 % 5 - 2);
        Object& piece = AddModel(platform, "Piece", brick, {(Vec3(index) + 0.5f) * cell - size / 2.f, askew, cell});
        piece.Get<MeshRenderer>()->tint = kOrange.Lighter(0.15f + 0.13f * (i * 7 % 4));
        crush._rigidbodies.emplace_back(piece.Add<RigidBody>().SetKinematic(true));
    }

    // A pane bears the hero until the last piece has gone, so that it is not left to chance how long he has.
    Object& pane = AddModel(platform, "Pane", Meshes::SharpCube(), {kUp * (size.y / 2), {}, {size.x, 0.3f, size.z}},
                            MakeMaterial({.color = kWhite.WithAlpha(0.35f), .blend = Blend::Alpha}));
    ParticleStyle shards = effects::Sparkles(kWhite);
    shards.area = size / 2.f;
    shards.burst = 40;
    crush.crumbling.Add(platform.Add<AudioSource>(), &AudioSource::PlayOneShot, rumble, 0.4f);
    // The floor collider and the pane go on the same event, so the hero's footing ends when the
    // sight of it does. The platform itself lives for 2 more seconds, as destroying it at once
    // would take the shards with it.
    crush.crumbled.Add(floor, &Component::SetEnabled, false);
    crush.crumbled.Add(pane, &Object::SetActive, false);
    crush.crumbled.Add(AddParticles(platform, "Shards", shards), &ParticleSystem::Play);
    crush.crumbled.Add([platform = Ref(platform)] { Destroy(platform, 2); });
}

void AddShrine(Block& block, float x) {
    static const MeshRef plinth = MeshBuilder().Sides(6).Faceted().Cone(kSteel, 5.5f, 3, {{0, 1.5f, 0}}, 4).Build();
    static const MeshRef spire =
        MeshBuilder().Sides(6).Faceted().Lathe(kWhite, {{1.8f, 3}, {4, 17}, {0, 23}}).Build();
    Object& stage = AddStage(block, x + kShowAhead, 14, 14).SetName("Shrine");
    Object& stone = AddProp(AddProp(stage, "Plinth", plinth, {{0, 0, 15}}), "Stone", spire);
    // Replaces the shared prop material on this stone alone; the flare component holds the gold
    // one to be shown later.
    stone.Get<MeshRenderer>()->material = MakeMaterial({.color = kSteel});
    auto& flare = stone.Add<SetMaterialAfterCut>();
    flare._objectMesh = stone.Get<MeshRenderer>();
    flare._objectmaterial = MakeMaterial({.color = kGold, .emission = kWhite, .gloss = 0.9f});

    Object& ring = block.Root().AddChild("CrystalRing", block.On(x, 11));
    ring.Add<ObstacleCubeCounter>().allCubesCutObject = stone;
    // Ten crystals, 36 degrees apart, at a radius of 8. The end at 360 is left out, since it would
    // double the one at 0. With the centre 11 up, the lowest are about 3.4 above the ground.
    for (float angle = 0; angle < 360; angle += 36) AddCountedCrystal(ring, Vec3(Cos(angle), Sin(angle), 0) * 8.f);
}

}  // namespace bv
