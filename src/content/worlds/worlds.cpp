/*
 * Turns tables of colours into the looks that a level can take, and hands them to components on
 * the game manager. `AddWorlds` drives it: it renews the shared road, cliff and crystal materials,
 * then gives the chooser a preset per world, a second component a property per crystal scheme, and
 * the colour changer its tinges. A single cloud material runs through every backdrop and the
 * changer. No world is picked here; the lists keep the order of the tables.
 */
#include "content/worlds/worlds.h"

#include <array>
#include <optional>

#include "content/obstacles/hostage_models.h"
#include "content/worlds/scenery.h"
#include "engine/core/locator.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "gameplay/level/world.h"
#include "gameplay/sound/music.h"

namespace bv {
namespace {

// The world's own zenith and depths lie between these, at order 0.
constexpr int kBackImageOrder = -1, kTingeOrder = 1;

// The two makers are kept as functions, so the table itself builds no prefab. `PresetOf` calls
// `hostage` at once, but passes `kit` on to the backdrop uncalled.
struct WorldLook {
    const char* name;
    SceneryKit (*kit)();
    Prefab (*hostage)();
    Color horizon, floor;
    Atmosphere air;
    GroundColors ground;
};

// clang-format off
const std::array<WorldLook, 5> kWorlds{{
    {"Meadow", MeadowKit, hostages::Bunny, Rgb(0xe4f8fa), Rgb(0x92e0ea),
     {.zenith = Rgb(0x6cc0fa), .depths = Rgb(0x58bfe4), .clouds = Rgb(0xf6f6f6), .sun = Rgb(0xfffbe0)},
     {.road = Rgb(0xb8ec84), .cliff = Rgb(0xfae0b0)}},
    {"Canyon", CanyonKit, hostages::Fox, Rgb(0xffefd8), Rgb(0xfbdcae),
     {.zenith = Rgb(0x6cc8f0), .depths = Rgb(0xf2bf8e), .clouds = Rgb(0xf8f0e8), .sun = Rgb(0xfffdf0)},
     {.road = Rgb(0xa4e4d4), .cliff = Rgb(0xeca47c)}},
    {"Snow", SnowKit, hostages::Penguin, Rgb(0xf0f2fd), Rgb(0xb2dcf5),
     {.zenith = Rgb(0x93b6f4), .depths = Rgb(0x7db6e8), .clouds = Rgb(0xf6f6f8), .sun = Rgb(0xfffaf0)},
     {.road = Rgb(0xeef8ff), .cliff = Rgb(0xb4d4f6)}},
    {"NightCity", NightCityKit, hostages::Robot, Rgb(0xb4a8e4), Rgb(0x7080cc),
     {.zenith = Rgb(0x1c2874), .depths = Rgb(0x3e4ca0), .clouds = Rgb(0x9488d4), .sun = Rgb(0xfff6dc), .stars = true},
     {.road = Rgb(0xdcdcfa), .cliff = Rgb(0x8c9ce4)}},
    {"Volcano", VolcanoKit, hostages::Dragon, Rgb(0xffdcc0), Rgb(0xffbe8a),
     {.zenith = Rgb(0xa884bc), .depths = Rgb(0xff9e6a), .clouds = Rgb(0xf2d2cc), .sun = Rgb(0xfff2cc)},
     {.road = Rgb(0xf0dcec), .cliff = Rgb(0x957c9c)}},
}};

// Unlike a world, a scheme has no clouds, sun or cliff of its own; `CrystalProperty` derives those
// from the colours here.
struct CrystalScheme {
    const char* name;
    Color prize;            // the crystals to collect
    Color crystal, accent;  // those of the scenery
    Color road;
    Color horizon, floor, zenith, depths;
};

const std::array<CrystalScheme, 4> kCrystalSchemes{{
    {"Sapphire", Rgb(0x2a8cff), Rgb(0xa8d4ff), Rgb(0xffd2ec), Rgb(0xffe2f4),
     Rgb(0xeef4ff), Rgb(0xc2d0fa), Rgb(0x7288ec), Rgb(0x97a4ee)},
    {"Amethyst", Rgb(0xc838f5), Rgb(0xdfbcff), Rgb(0xb4ecfa), Rgb(0xd4f4ff),
     Rgb(0xfdeefa), Rgb(0xd9c4f7), Rgb(0x9a7ce8), Rgb(0xab96e8)},
    {"Emerald",  Rgb(0x10d078), Rgb(0xa6f0d2), Rgb(0xfff2b4), Rgb(0xfff6cc),
     Rgb(0xf0fcf0), Rgb(0xb0e6e2), Rgb(0x52b4c8), Rgb(0x7cc4d4)},
    {"Topaz",    Rgb(0xffa812), Rgb(0xffe0a0), Rgb(0xffc0d6), Rgb(0xfffcf0),
     Rgb(0xfff5e4), Rgb(0xfcd2c8), Rgb(0xec94b0), Rgb(0xeea8b8)},
}};

/// What changes from one level to the next. Any of them may meet any world, so the washes are faint.
struct Tinge {
    const char* road;
    Color top, bottom, cloudGlow;
};

// Row i supplies entry i of all four lists in the colour changer, so a new tinge needs only a new
// row.
const std::array<Tinge, 5> kTinges{{
    {"textures/road_tiles",    Rgb(0xc8a8ff, 0.10f), Rgb(0x8878f0, 0.10f), Rgb(0x08040e)},
    {"textures/road_stripes",  Rgb(0x70c8ff, 0.06f), Rgb(0xffffff, 0.05f), Rgb(0x090909)},
    {"textures/road_chevrons", Rgb(0xffe2b0, 0.10f), Rgb(0xfff0c0, 0.10f), Rgb(0x100a00)},
    {"textures/road_checks",   Rgb(0x90f0e8, 0.08f), Rgb(0x70e0d8, 0.07f), Rgb(0x020a0c)},
    {"textures/road_diamonds", Rgb(0xffb0d0, 0.11f), Rgb(0xffa8d0, 0.10f), Rgb(0x120408)},
}};
// clang-format on

LevelMaterials FreshLook() {
    // The order is that of the fields: road, cliff, crystal. Road and cliff differ only in that
    // the road receives shadows, so swapping them would still compile. They get no colour here
    // because the chosen world brings it.
    return {MakeMaterial({.rim = kBlack, .gloss = 0, .receivesShadows = true}),
            MakeMaterial({.rim = kBlack, .gloss = 0}),
            MakeMaterial({.color = Rgb(0xe44cf7), .emission = Rgb(0x181018), .gloss = 0.9f})};
}

// The first call provides the materials and later ones find them, so `LevelLook` works even before
// any world has been added.
LevelMaterials& Look() {
    return TryUse<LevelMaterials>() ? Use<LevelMaterials>() : Provide<LevelMaterials>(FreshLook());
}

// The horizon colour serves both fog and camera, so that what fades into the distance meets the
// same colour behind it. The hostage prefab is made here for each world in the table, not just for
// the one that a level ends up with.
MapBackgroundPreset PresetOf(const WorldLook& world, const MaterialRef& clouds) {
    return {._worldBackPrefab = Backdrop(world.name, world.kit, world.air, clouds),
            .hostage = world.hostage(),
            ._backImageColor = world.floor,
            ._fogColor = world.horizon,
            ._cameraColor = world.horizon,
            ._fogDistance = {170, 1750},
            .ground = world.ground};
}

// An index beyond the table throws, by `at`.
CrystalLevelProperty CrystalProperty(std::size_t index, const MaterialRef& clouds) {
    const CrystalScheme& scheme = kCrystalSchemes.at(index);
    // Capturing by reference is sound only because the scheme lies in a table that lives as long
    // as the program. A local copy would be gone if the backdrop called the kit after this
    // function returns.
    const auto kit = [&scheme] { return CrystalKit(scheme.crystal, scheme.accent, scheme.floor); };
    // The values go by position: zenith, depths, clouds, sun, stars. The horizon colour thus
    // doubles as the cloud colour, the sun is white, and the stars are on.
    const Atmosphere air{scheme.zenith, scheme.depths, scheme.horizon, kWhite, true};
    // The cliff colour is derived: for Sapphire it starts four tenths of the way from 0x97a4ee to
    // 0x7288ec and is then lightened by 0.1.
    return {.rivavevEdavPrefab = Backdrop(scheme.name, kit, air, clouds),
            .crystalBackImageColor = scheme.floor,
            .crystalCameraColor = scheme.horizon,
            .crystalColor = scheme.prize,
            .fogColor = scheme.horizon,
            .ground = {scheme.road, Lerp(scheme.depths, scheme.zenith, 0.4f).Lighter(0.1f)}};
}

// The washes start clear, so they show nothing until they are given a colour. The two upper ones
// share the value 0.12 and so join up; the lower one starts at -0.24, where the back image of
// `AddWorlds` stops.
void AddColorChanger(Object& gameManager, Object& sky, const MaterialRef& clouds) {
    auto& changer = gameManager.Add<ColorChanger>();
    changer._BackgroundTopSprite = AddSkyWash(sky, "BackgroundTop", kClear, 0, 0.12f, kTingeOrder);
    changer._BackgroundTopSprite2 = AddSkyWash(sky, "BackgroundTop2", kClear, 0.12f, 0.4f, kTingeOrder);
    changer._BackgroundButtomSprite = AddSkyWash(sky, "BackgroundBottom", kClear, -0.24f, -0.85f, kTingeOrder);
    changer._cloudMaterial = clouds;
    // Each pass appends to all four lists, which keeps them equally long and lets one index pick a
    // matching set.
    for (const Tinge& tinge : kTinges) {
        changer._roadTextures.emplace_back(tinge.road);
        changer._TopBackGround.push_back(tinge.top);
        changer._ButtomBackGround.push_back(tinge.bottom);
        changer._backGroundContent.push_back(tinge.cloudGlow);
    }
}

// Asks the root objects in order and takes the first that has the component. Failing loudly here
// is what enforces that the sounds are added first.
Ref<LoopEnable> MusicSwitchOf(const Scene& scene) {
    for (const Ref<Object>& root : scene.Roots()) {
        if (const Ref<LoopEnable> loop = root->Get<LoopEnable>()) return loop;
    }
    Throw<std::logic_error>("Add the level's sounds before its worlds");
}

}  // namespace

const LevelMaterials& LevelLook() {
    return Look();
}

void AddWorlds(Scene& scene, Object& gameManager) {
    // The assignment replaces the contents of the shared object, and `look` refers to that object.
    // References from `LevelLook` therefore stay good, but a material copied out of it earlier is
    // no longer the one that the chooser holds.
    const LevelMaterials& look = Look() = FreshLook();
    // Shared by all the backdrops, so the changer can affect the clouds of whichever one is shown
    // through this one material.
    const MaterialRef clouds = MakeMaterial({.unlit = true, .fog = false});
    Object& sky = scene.AddRoot("Sky");

    auto& chooser = gameManager.Add<WorldChose>();
    chooser._backImage = AddSkyWash(sky, "BackImage", kClear, -0.045f, -0.24f, kBackImageOrder);
    chooser._loopController = MusicSwitchOf(scene);
    chooser._crystalMaterial = look.crystal;
    chooser._roadMaterial = look.road;
    chooser._cliffMaterial = look.cliff;
    for (const WorldLook& world : kWorlds) chooser._mapBackgroundPresets.push_back(PresetOf(world, clouds));

    // A reference to the component's own list, so the loop below fills it in place.
    auto& schemes = gameManager.Add<RivavevEdavLevelGetterMono>().crystalLevel;
    for (std::size_t i = 0; i < kCrystalSchemes.size(); ++i) schemes.push_back(CrystalProperty(i, clouds));

    AddColorChanger(gameManager, sky, clouds);
}

}  // namespace bv
