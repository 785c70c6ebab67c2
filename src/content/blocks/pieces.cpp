/*
 * Builds the objects that levels are made of: cubes, crystals, the key, the ground, plain and
 * spiked boxes, and the particle styles. The builders take an object, or add a child to a parent,
 * then give it a tag, a collider and a look; pick-ups also get animations and the component that
 * refers to their parts. Meshes that never vary are static locals, built at the first call and
 * shared afterwards, while boxes of a given size get a mesh of their own. LevelLook supplies the
 * materials of the road, cliff and crystals when an object is built.
 */
#include "content/blocks/pieces.h"

#include "content/worlds/viaduct.h"
#include "content/worlds/worlds.h"
#include "engine/animation/animator.h"
#include "gameplay/cutting/collectibles.h"
#include "gameplay/cutting/cutable_object.h"
#include "gameplay/level/level_colors.h"

namespace bv {
namespace {

using namespace palette;

constexpr float kCliffHeight = 140, kRoadThickness = 1.4f;
constexpr float kSpikeHeight = 2.6f;

// The hero's floor and ceiling rays run along z = 0. The colliders of cubes and pick-ups begin just behind that,
// where the blade still meets them, so that none of them can stop a blade from growing.
void AddPickUpTrigger(Object& object, float radius) {
    // With a radius of 4 the centre lies at 4.02, so the sphere reaches from z = 0.02 to 8.02 and
    // misses the rays at z = 0.
    object.Add<SphereCollider>(radius).SetCentre({0, 0, radius + 0.02f}).SetTrigger();
}

/// From afar a cube has no bevels, which are most of its cost. Its faces are shaded as if they bulged, so that
/// neighbours can still be told apart.
const MeshRef& CubeMesh() {
    static const MeshRef mesh = [] {
        Mesh plain = *MeshBuilder().Box(kWhite, Vec3(0.97f), {}, 0).Build();
        // A corner of the box is at 0.485 on each axis, so the normal (1, 0, 0) becomes about
        // (1.22, 0.22, 0.22) before it is normalized, a lean of some 14 degrees.
        for (Vertex& vertex : plain.vertices) vertex.normal = Normalized(vertex.normal + vertex.position * 0.45f);
        return MeshBuilder().Box(kWhite, Vec3(1), {}, 0.1f).Build(MeshBuilder().Add(plain).Build());
    }();
    return mesh;
}

// The counter starts inactive, so nothing shows until it is activated. The text then rises by 7,
// shrinks to nothing at 0.7 seconds, and at that same moment the animation switches the counter
// off again.
void AddPlusOne(Object& crystal) {
    Object& counter = crystal.AddChild("DiamondCounterObject").SetActive(false);
    Object& number = counter.AddChild("Number").SetLocalRotation(Euler(15, kTowardCamera, 0));
    TextMesh& text = number.Add<TextMesh>();
    text.text = "+1";
    text.style = {.size = 3.6f, .outline = 0.4f, .outlineColor = Rgb(0x7a1fb8)};
    counter.Add<Animator>()
        .AddState("Rise")
        .Position(number, {{0, {0, 0, -2}}, {0.7f, {0, 7, -2}, Ease::Out}})
        .Scale(number, {{0, 0.3f}, {0.15f, 1, Ease::Overshoot}, {0.5f, 1}, {0.7f, 0}})
        .Active(counter, 0.7f, false);
}

void BuildKey(Object& key) {
    static const MeshRef mesh = MeshBuilder()
                                    .Torus(kGold, 1.35f, 0.55f, {{0, 1.9f, 0}, {90, 0, 0}})
                                    .Cylinder(kGold, 0.5f, 4.4f, {{0, -1.4f, 0}})
                                    .Box(kGold, {1.6f, 0.75f, 0.75f}, {{0.9f, -3.1f, 0}})
                                    .Box(kGold, {1.2f, 0.75f, 0.75f}, {{0.7f, -1.8f, 0}})
                                    .Build();
    AddPickUpTrigger(key.SetTag("Key"), 9);
    // What turns is under Look, while the trigger, the flash and the sparkles belong to the key
    // itself. Hiding Look therefore leaves the effects able to play.
    Object& look = key.AddChild("Look");
    Object& model = AddModel(look, "Model", mesh, {}, MakeMaterial({.emission = kGold * 0.15f, .gloss = 0.8f}));
    const auto rays =
        MakeMaterial({.color = kYellow, .blend = Blend::Alpha, .unlit = true, .texture = "icons/rays"});
    Object& halo =
        AddModel(look, "Halo", Meshes::Quad(), {{1.5f, -0.5f, 1.2f}, {15, kTowardCamera, 0}, Vec3(15)}, rays);
    // The model makes a full turn in 3 seconds, so the loop has no visible jump. The halo makes
    // only a quarter turn, which suits a square picture that repeats every 90 degrees.
    look.Add<Animator>()
        .AddState("Turn")
        .Rotation(model, {{0, {0, 0, -20}}, {3, {0, 360, -20}, Ease::Linear}})
        .Rotation(halo, {{0, {15, kTowardCamera, 0}}, {3, {15, kTowardCamera, 90}, Ease::Linear}})
        .Loop();

    Object& flash =
        AddModel(key, "Flash", Meshes::Quad(), {{}, {15, kTowardCamera, 0}, Vec3(34)}, rays).SetActive(false);
    flash.Add<Animator>().AddState("Flare").Scale(flash, {{0, 0.3f}, {0.25f, 1, Ease::Out}, {0.8f, 0}});
    ChestRoomKey& pickUp = key.Add<ChestRoomKey>();
    pickUp._keyObject = look;
    pickUp._bacgroundAniamtion = flash;
    pickUp._particle = AddParticles(key, "Sparkles", effects::Sparkles(kGold));
}

void BuildGround(Object& ground) {
    // The ground is a unit box stretched by its scale, so everything below is in fractions of it.
    // The origin is the top edge at the near end: the collider runs from 0 to 1 in x and from 0
    // down to -1 in y.
    ground.SetTag("Ground").SetLocalScale({0.2f, kCliffHeight, kRoadWidth});
    ground.Add<BoxCollider>().SetCentre({0.5f, -0.5f, 0});
    // Divided by the height because the parent's scale multiplies it back: 1.4 / 140 = 0.01 of the
    // box, which is 1.4 units of road, flush with the top.
    constexpr float kThickness = kRoadThickness / kCliffHeight;
    Object& road = AddModel(ground, "Road", Meshes::SharpCube(),
                            {{0.5f, -kThickness / 2, 0}, {}, {1, kThickness, 1}}, LevelLook().road);
    auto& scaler = road.SetTag("Ground").Add<MaterialImageScaler>();
    scaler._baseTiling = {1 / 20.f, 1 / (kRoadThickness * 1.02f)};
    scaler.SetEnabled(false);
    ground.AddChild("Viaduct").Add<Viaduct>(LevelLook().cliff);
}

}  // namespace

void MakeCube(Object& cube) {
    cube.SetTag("Cube").SetLocalScale({kCubeSize, kCubeSize, kCubeDepth});
    cube.Add<MeshRenderer>(CubeMesh()).castsShadow = true;
    // In depth the collider covers 0.025 to 0.475 of the cube. Times the scale of 2.6, that is
    // about 0.07 to 1.24, just behind the rays at z = 0.
    cube.Add<BoxCollider>(Vec3(1, 1, 0.45f)).SetCentre({0, 0, 0.25f}).SetTrigger();
    auto& cutable = cube.Add<CutableObject>();
    cutable.cloningNeeded = cutable.stayInParent = true;
}

const MeshRef& CrystalMesh() {
    static const MeshRef mesh = MeshBuilder().Gem(kWhite, 1.7f, 3.1f).Fade(Rgb(0xc9b5ee), 0.6f, -1.6f).Build();
    return mesh;
}

Diamond& MakeCrystal(Object& crystal) {
    AddPickUpTrigger(crystal.SetTag("Diamond"), 4);
    // The gem is a child so that it alone turns and bobs; the trigger and the "+1" stay still.
    Object& gem = AddModel(crystal, "Gem", CrystalMesh(), {}, LevelLook().crystal);
    AddPlusOne(crystal);
    crystal.Add<Animator>()
        .AddState("Turn")
        .Rotation(gem, {{0, {}}, {2, {0, 240, 0}, Ease::Linear}})
        .Position(gem, {{0, {}}, {1, {0, 0.6f, 0}}, {2, {}}})
        .Loop();
    Diamond& diamond = crystal.Add<Diamond>();
    diamond._diamondObj = gem;
    return diamond;
}

Prefab KeyPrefab() {
    return {"Key", BuildKey};
}

Prefab GroundPrefab() {
    return {"Ground", BuildGround};
}

Object& AddTrigger(Object& parent, std::string name, std::string tag, const Vec3& centre, const Vec3& size) {
    Object& trigger = parent.AddChild(std::move(name), centre).SetTag(std::move(tag));
    trigger.Add<BoxCollider>(size).SetTrigger();
    return trigger;
}

Object& AddSolid(Object& parent, std::string name, std::string tag, const Vec3& centre, const Vec3& size,
                 Color color) {
    // The size goes into the mesh and not into the scale, so children added to the box are not
    // stretched.
    Object& solid = AddModel(parent, std::move(name), MeshBuilder().Box(color, size).Build(), {centre});
    solid.SetTag(std::move(tag)).Add<BoxCollider>(size);
    return solid;
}

Object& AddSpikedBox(Object& parent, const Vec3& topCentre, const Vec3& size) {
    constexpr float kPitch = 3;
    MeshBuilder mesh;
    mesh.Sides(4).Faceted().Box(kDanger.Darker(0.18f), size);
    // One spike for every whole 3 units each way, and at least one: a top of 10 by 16 gets 3 by 5.
    // The grid is then spread evenly, so the spacing is 3 or more on any side that is at least 3
    // long.
    const glm::ivec2 count = glm::max(glm::ivec2(Vec2(size.x, size.z) / kPitch), 1);
    for (int i = 0; i < count.x * count.y; ++i) {
        const Vec2 at = ((Vec2(i % count.x, i / count.x) + 0.5f) / Vec2(count) - 0.5f) * Vec2(size.x, size.z);
        mesh.Cone(kDanger.Lighter(0.12f), 1.5f, kSpikeHeight,
                  {{at.x, (size.y + kSpikeHeight) / 2, at.y}, {0, 45, 0}});
    }
    // The box hangs from topCentre, so callers give the height of the surface and not of the
    // middle.
    Object& box = AddModel(parent, "Spikes", mesh.Build(), {topCentre - kUp * (size.y / 2)}).SetTag("Danger");
    box.Add<BoxCollider>(size);
    // The trigger is 1 high and centred on the top face, so half of it stands clear of the solid
    // box and can be touched from above.
    AddTrigger(box, "Points", "Fail", kUp * (size.y / 2), {size.x, 1, size.z});
    return box;
}

ParticleSystem& AddParticles(Object& parent, std::string name, ParticleStyle style, const Vec3& position) {
    return parent.AddChild(std::move(name), position).Add<ParticleSystem>(std::move(style));
}

ParticleStyle effects::Confetti() {
    static const MeshRef scrap = MeshBuilder().Box(kWhite, {1, 0.6f, 0.08f}, {}, 0).Build();
    return {.mesh = scrap,
            .material = {.emission = kWhite * 0.12f},
            .colors = {kRed, kYellow, kGreen, kBlue, kPink, kViolet},
            .burst = 70,
            .life = {1.4f, 2.2f},
            .speed = {35, 80},
            .size = {1.1f, 1.7f},
            .spread = 32,
            .gravity = 34,
            .drag = 2.2f,
            .spin = 540};
}

ParticleStyle effects::Sparkles(Color color) {
    static const MeshRef spark = MeshBuilder().Sides(4).Faceted().Sphere(kWhite, 0.6f).Build();
    return {.mesh = spark,
            .material = {.unlit = true},
            .colors = {color, color.Lighter(0.5f), kWhite},
            .burst = 14,
            .life = {0.35f, 0.6f},
            .speed = {14, 30},
            .size = {0.7f, 1.3f},
            .drag = 4};
}

// No burst is set here, unlike in the other two styles. Each puff starts at half size, is full at
// a quarter of its life, and then shrinks away.
ParticleStyle effects::Dust(Color color) {
    static const MeshRef puff = MeshBuilder().Sides(6).Sphere(kWhite, 0.5f).Build();
    return {.mesh = puff,
            .material = {.emission = color * 0.15f},
            .colors = {color},
            .life = {0.4f, 0.7f},
            .speed = {10, 22},
            .size = {1.6f, 3},
            .spread = 85,
            .drag = 5,
            .sizeOverLife = {{0, 0.5f}, {0.25f, 1}, {1, 0}}};
}

}  // namespace bv
