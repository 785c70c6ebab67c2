#include "content/worlds/scenery.h"

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "platform/storage/preferences.h"

namespace bv {
namespace {

constexpr float kLongestLevel = 1300;
constexpr float kSkyDistance = 2000;

/// A row of pieces along the level.
struct Lane {
    float z, spacing;
    float sway = 0;  // how far a piece may stand off the row
    float scale = 1;
    float height = kFloorHeight;
};

/// Shows a mesh around the eye, wherever that goes: for what is too far away ever to be passed.
class Firmament final : public Renderer {
public:
    explicit Firmament(MeshRef mesh) : _mesh(std::move(mesh)) {}

    void Submit(DrawList& list) const override {
        static const Material kLight{.blend = Blend::Alpha, .unlit = true, .fog = false};
        list.Add(_mesh, kLight, Compose(list.View().position, {}, Vec3(kSkyDistance)), tint);
    }

private:
    MeshRef _mesh;
};

/// The heading is from the level's direction toward the far side.
At InTheSky(float heading, float elevation, float size) {
    constexpr float kUnstretch = 0.91f;  // the top of a wide view draws things out
    const Vec3 direction{Cos(heading) * Cos(elevation), Sin(elevation), Sin(heading) * Cos(elevation)};
    return {direction, {-elevation, 90 - heading, 0}, {size, size * kUnstretch, size}};
}

/// A disc that faces -z, and is that solid at its middle and its rim.
Mesh Disc(int sides, float middle, float rim) {
    Mesh disc{{{{}, -kForward, kWhite.WithAlpha(middle)}}};
    for (int i = 0; i < sides; ++i) {
        const float angle = 360.f * i / sides;
        disc.vertices.push_back({{Cos(angle), Sin(angle), 0}, -kForward, kWhite.WithAlpha(rim)});
        for (const int corner : {0, i + 1, (i + 1) % sides + 1}) disc.indices.push_back(corner);
    }
    return disc;
}

const MeshRef& Sun() {
    static const MeshRef mesh = MeshBuilder()
                                    .Add(Disc(16, 0.8f, 0), InTheSky(37, 4.5f, 0.11f))
                                    .Add(Disc(24, 1, 1), InTheSky(37, 4.5f, 0.036f))
                                    .Build();
    return mesh;
}

const MeshRef& Stars() {
    static const MeshRef mesh = [] {
        RandomSource random(5);
        MeshBuilder stars;
        for (float heading = -5; heading < 110; heading += 1.1f) {
            const float elevation = random.Range(4.f, random.Chance(0.7f) ? 13.f : 35.f);
            stars.Quad(kWhite.WithAlpha(elevation < 7 ? 0.5f : 0.9f), Vec2(1),
                       InTheSky(heading, elevation, random.Range(0.002f, 0.004f)));
        }
        return stars.Build();
    }();
    return mesh;
}

const SceneryKit::Variants& Clouds() {
    static const SceneryKit::Variants clouds = Sculpt(Rgb(0xdde2f4), [](Sculpture& cloud) {
        for (const float along : {-1.f, 0.f, 1.f}) {
            const float size = along == 0 ? cloud.Between(15, 18) : cloud.Between(9, 13);
            const At at{Vec3(10, 0, -15) * along, {}, Vec3(size)};
            cloud.Mound(at, 6, 0.08f, {{0, -0.3f}, {1.1f, 0, kWhite}, {0.82f, 0.58f, kWhite}, {0, 0.86f, kWhite}});
        }
    });
    return clouds;
}

/// The camera looks ahead and across, so the farther out a lane is, the later it begins and ends.
void Strew(Object& parent, const SceneryKit::Variants& variants, const Lane& lane, const MaterialRef& material,
           RandomSource& random, Color tint = kWhite) {
    const float out = std::abs(lane.z), end = kLongestLevel + std::min(250 + out * 2.5f, 1300.f);
    int variant = random.Range(0, 100);
    for (float x = -100 - random.Range(0.f, lane.spacing); x < end;
         x += lane.spacing * random.Range(0.85f, 1.15f)) {
        variant += random.Range(1, static_cast<int>(variants.size()));
        const At at{{x, lane.height, lane.z + random.Range(-lane.sway, lane.sway)},
                    {0, random.Range(-12.f, 12.f), 0},
                    Vec3(lane.scale * random.Range(0.85f, 1.1f))};
        AddModel(parent, "Scenery", variants[variant % variants.size()], at, material).Get<MeshRenderer>()->tint =
            tint;
    }
}

/// Only the latest world's is kept: levels stay in a world for a while, and all the kits together are large.
const SceneryKit& KitOf(const std::string& world, const std::function<SceneryKit()>& build) {
    static std::string latestWorld;
    static SceneryKit latest;
    if (world != latestWorld) {
        latest = {};  // first, so that the new one takes its room
        latest = build();
        latestWorld = world;
    }
    return latest;
}

void AddLand(Object& backdrop, const SceneryKit& kit, RandomSource& random) {
    const MaterialRef painted = MakeMaterial({.unlit = true});
    const auto strew = [&](const SceneryKit::Variants& variants, const Lane& lane) {
        Strew(backdrop, variants, lane, painted, random);
    };
    // Marks lie a little lower than the shores, which cover them.
    strew(kit.marks, {.z = -20, .spacing = 55, .sway = 8, .scale = 0.7f, .height = kFloorHeight - 0.6f});
    strew(kit.marks, {.z = 130, .spacing = 105, .sway = 35, .scale = 1.5f, .height = kFloorHeight - 1.2f});
    strew(kit.marks, {.z = 310, .spacing = 200, .sway = 40, .scale = 2.4f, .height = kFloorHeight - 1.8f});
    strew(kit.small, {.z = 128, .spacing = 115, .sway = 16});
    strew(kit.medium, {.z = 260, .spacing = 215, .sway = 25});
    strew(kit.large, {.z = 480, .spacing = 310, .sway = 45});
    strew(kit.skyline, {.z = 800, .spacing = 330, .sway = 70});
    // Behind the camera in play. Some finishes turn it this way.
    strew(kit.small, {.z = -135, .spacing = 190, .sway = 16});
    strew(kit.medium, {.z = -290, .spacing = 330, .sway = 30});
    strew(kit.large, {.z = -560, .spacing = 420, .sway = 60});
}

void AddSky(Object& backdrop, const Atmosphere& air, const MaterialRef& cloudMaterial, RandomSource& random) {
    AddSkyWash(backdrop, "Zenith", air.zenith, -0.01f, 0.26f);
    AddSkyWash(backdrop, "Depths", air.depths, -0.24f, -0.85f);
    if (air.stars) backdrop.AddChild("Stars").Add<Firmament>(Stars());
    backdrop.AddChild("Sun").Add<Firmament>(Sun()).tint = air.sun;
    Strew(backdrop, Clouds(), {.z = 300, .spacing = 520, .sway = 70, .scale = 1, .height = 105}, cloudMaterial,
          random, air.clouds);
    Strew(backdrop, Clouds(), {.z = 620, .spacing = 560, .sway = 120, .scale = 1.9f, .height = 215}, cloudMaterial,
          random, air.clouds);
}

}  // namespace

SceneryKit::Variants Sculpt(Color shade, const std::function<void(Sculpture&)>& recipe) {
    SceneryKit::Variants variants;
    for (const int seed : {11, 23, 37, 41}) {
        Sculpture sculpture(seed, shade);
        recipe(sculpture);
        variants.push_back(sculpture.Build());
    }
    return variants;
}

SkyLayer& AddSkyWash(Object& parent, std::string name, Color color, float clearAt, float fullAt, int order) {
    auto& layer = parent.AddChild(std::move(name)).Add<SkyLayer>();
    layer.color = color;
    layer.clearAt = clearAt;
    layer.fullAt = fullAt;
    layer.fromHorizon = true;
    layer.order = order;
    return layer;
}

Prefab Backdrop(std::string name, std::function<SceneryKit()> kit, const Atmosphere& air,
                MaterialRef cloudMaterial) {
    return {name, [name, kit = std::move(kit), air, cloudMaterial = std::move(cloudMaterial)](Object& backdrop) {
                // Each level has a landscape of its own, and the same one at every try.
                RandomSource random(Prefs().GetInt("Level", 1));
                AddLand(backdrop.AddChild("Land").SetTag("Background"), KitOf(name, kit), random);
                AddSky(backdrop, air, cloudMaterial, random);
            }};
}

}  // namespace bv
