#include "content/content.h"

#include "content/scenes/scenes.h"
#include "engine/core/locator.h"

namespace bv {

void InstallContent() {
    Scenes& scenes = Use<Scenes>();
    scenes.Define("loading", BuildLoadingScene);
    scenes.Load("loading");
}

}  // namespace bv
