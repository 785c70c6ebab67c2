#include "content/content.h"

#include "content/blocks/library.h"
#include "content/scenes/loading_scene.h"
#include "content/scenes/scenes.h"
#include "content/scenes/screen_scene.h"
#include "content/ui/overlay.h"
#include "engine/core/locator.h"

namespace bv {

void InstallContent() {
    overlay::ProvideAdView();
    overlay::ProvideSheetView();
    InstallBlocks();
    Scenes& scenes = Use<Scenes>();
    scenes.Define("loading", [](Scene& scene) { BuildLoadingScene(scene); });
    scenes.Define("SampleScene", BuildLevelScene);
    scenes.Define("ScreenScene", [](Scene& scene) { BuildScreenScene(scene); });
    scenes.Load("loading");
}

}  // namespace bv
