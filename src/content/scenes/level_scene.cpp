/*
 * Puts together the scene in which a level is played, and the object that carries the level
 * compositions from scene to scene. BuildLevelScene runs one helper after another, and each adds
 * its own root objects. The "GameManager" root holds the map builder with its prefabs, the
 * progress and the ad gate. Some links are by name, so roots such as "Hero" and "GameManager" must
 * keep theirs.
 */
#include "content/blocks/library.h"
#include "content/catalogue/catalogue.h"
#include "content/finishes/finishes.h"
#include "content/scenes/player.h"
#include "content/scenes/scenes.h"
#include "content/scenes/services.h"
#include "content/sounds/level_sounds.h"
#include "content/sounds/result_clips.h"
#include "content/ui/kit.h"
#include "content/worlds/worlds.h"
#include "engine/core/assets.h"
#include "gameplay/cutting/collectibles.h"
#include "gameplay/cutting/cube_groups.h"
#include "gameplay/cutting/cutable_object.h"
#include "gameplay/flow/custom_level_loader.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/level/level_colors.h"
#include "gameplay/level/level_loader.h"
#include "gameplay/level/map_builder.h"
#include "gameplay/sound/sound_controller.h"
#include "services/ads/dravo_ads_manager.h"

namespace bv {
namespace {

using namespace palette;

void AddGameManager(Scene& scene) {
    Object& object = scene.AddRoot("GameManager");
    object.Add<BaseGameWrapper>();
    object.Add<CuttingLevelProgress>();
    object.Add<GameStarsSoundController>().progressBarStarsClip = result_clips::ProgressStar();
    AddWorlds(scene, object);

    // The builder gets its prefabs here, and AddFinishes adds the finishes to the same builder.
    MapBuilder& builder = object.Add<MapBuilder>();
    builder._startBlock = StartBlock();
    builder._groundCube = GroundPrefab();
    builder._keyObject = KeyPrefab();
    AddFinishes(builder);

    // Made before the GameManager component, which is handed the reference.
    const Ref<DravoAdsManager> gate = AddAdGate(object);
    object.Add<GameManager>().dravoAdsManager = gate;
}

void AddCuttingParts(Scene& scene) {
    auto& pool = scene.AddRoot("PoolOfCubes").Add<PoolOfCutableCubes>();
    // A prefab is a name and the function that fills a new object, so the pool can make cubes
    // without a template in the scene.
    pool._cubeObject = {"Cube", MakeCube};
    pool._startCount = 40;  // two digits

    auto& colors = scene.AddRoot("ColorsHolder").Add<ColorsHolder>();
    colors._color1 = {kYellow, kTeal, kPink, Rgb(0xc6f52e), kYellow, Rgb(0x5fe0ff), Rgb(0xffb03a)};
    colors._color2 = {Rgb(0xff6a2b), kBlue, kViolet, Rgb(0x12c46b), kPink, kViolet, Rgb(0xf0409a)};

    Object& sparkles = scene.AddRoot("DiamondParticleController");
    AddParticles(sparkles, "Sparkles", effects::Sparkles(Rgb(0xee6bff)));
    sparkles.Add<DiamondParticleController>();
}

void AddZones(Scene& scene) {
    // The boxes are given by centre and size. The dead zone spans y -100 to -60 and x -1000 to
    // 3000; the catcher spans z -220 to -20, clear of the middle of the road.
    Object& zones = scene.AddRoot("Zones");
    // Each block has a nearer one of its own; this one is under everything.
    AddTrigger(zones, "DeadZone", "Fail", {1000, -80, 0}, {4000, 40, 1000});
    // Crystals that are knocked loose fly off the near side of the road, and count when they reach this.
    AddTrigger(zones, "CrystalCatcher", "Ground", {1000, 0, -120}, {4000, 1000, 200});
}

void AddTouchSurface(Scene& scene) {
    Object& canvas = ui::AddCanvas(scene, "Canvas", -10).Owner();
    // Fills the canvas with a clear colour: nothing is seen, but as a raycast target it still
    // takes the touches. The order of -10 keeps it beneath the screens, so their buttons are hit
    // first.
    Image& surface = ui::Shape(canvas, "ControlPanel", ui::Fill(), kClear);
    surface.raycastTarget = true;
    auto& swipe = surface.Owner().Add<SwipeMonoBehaviour>();
    // These must match the names of the roots added by AddPlayer and AddGameManager.
    swipe.mainCharacterName = "Hero";
    swipe.gameManagerName = "GameManager";
    AddBannerStrip(canvas);
}

}  // namespace

void AddLevelCompositionLoader(Scene& scene) {
    // Inactive while it is put together, so that no component starts before the compositions are
    // read and the object is persistent. Activating it is the last step for that reason.
    Object& object = scene.AddRoot("LevelCompositionLoader").SetActive(false);
    object.Add<BaseGameWrapper>();
    object.Add<LevelCompositionLoader>().levelCompositions = LevelAssets(Assets::Text("levels.tsv"));
    object.Add<NextLevelPreLoadMonoBehaviour>();
    object.MakePersistent().SetActive(true);
}

void BuildLevelScene(Scene& scene) {
    AddLevelSounds(scene);
    AddCuttingParts(scene);
    AddZones(scene);
    AddGameManager(scene);
    AddPlayer(scene);
    AddCatalogue(scene);
    AddTouchSurface(scene);
    scene.AddRoot("LoadingScenes").Add<LoadingScenesMonoBehaviour>();
}

}  // namespace bv
