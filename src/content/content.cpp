/*
 * Registers the game's scenes by name and loads the first one. The level is defined under three
 * names, and whichever of them is loaded decides which options the screens are built with.
 */
#include "content/content.h"

#include "content/blocks/library.h"
#include "content/scenes/loading_scene.h"
#include "content/scenes/scenes.h"
#include "content/scenes/screen_scene.h"
#include "content/ui/devtools/dev_tools.h"
#include "content/ui/overlay.h"
#include "engine/core/locator.h"
#include "engine/render/camera.h"
#include "platform/storage/preferences.h"
#include "services/config/build_manifest.h"
#include "services/devtools/dev_level_control.h"

namespace bv {
namespace {

void BuildBlackWhiteLevel(Scene& scene) {
    BuildLevelScene(scene);
    // The level must be built first, because this goes through the cameras it has made.
    for (const Ref<Object>& root : scene.Roots()) {
        for (const Ref<Camera>& camera : root->GetAllInChildren<Camera>(Among::All)) camera->saturation = 0;
    }
}

/// A tester gets the other way to start by setting the preference "plain_start_up" to 1.
LoadingOptions StartUpOptions() {
    // A distribution build ignores the preference and gets the default options.
    if (IsDistributionBuild() || Prefs().GetInt("plain_start_up") != 1) return {};
    return {.loader = LoadingOptions::Loader::Plain, .unevenBar = true};
}

/// The two variants of the level scene, which only testers reach, carry the screens' alternatives between them.
ScreenOptions OptionsForLoadedLevel() {
    // The level has to be loaded before the screens are built, or they get the default options. If
    // both variants were loaded, the black and white one would win.
    if (Use<Scenes>().Find(DevLevelControl::kBlackWhiteScene))
        return {.finalScreen = ScreenOptions::FinalScreen::Standard, .loader = ScreenOptions::Loader::Plain};
    if (Use<Scenes>().Find(DevLevelControl::kAdsScene)) return {.shop = ScreenOptions::Shop::Shelves};
    return {};
}

void BuildScreensAndTools(Scene& scene) {
    BuildScreenScene(scene, OptionsForLoadedLevel());
    if (!IsDistributionBuild()) AddDevTools(scene);
}

}  // namespace

void InstallContent() {
    overlay::ProvideAdView();
    overlay::ProvideSheetView();
    InstallBlocks();
    Scenes& scenes = Use<Scenes>();
    // The options are read when the scene is built, not when it is defined.
    scenes.Define("loading", [](Scene& scene) { BuildLoadingScene(scene, StartUpOptions()); });
    scenes.Define(DevLevelControl::kSampleScene, BuildLevelScene);
    scenes.Define(DevLevelControl::kBlackWhiteScene, BuildBlackWhiteLevel);
    // The same builder as the sample level; the name alone tells OptionsForLoadedLevel to choose
    // the shelves.
    scenes.Define(DevLevelControl::kAdsScene, BuildLevelScene);
    scenes.Define("ScreenScene", BuildScreensAndTools);
    scenes.Load("loading");
}

}  // namespace bv
