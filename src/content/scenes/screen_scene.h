#pragma once

#include "engine/scene/scenes.h"

namespace bv {

/// Where the screens can be had in more than one way. The first of each is the game's own.
struct ScreenOptions {
    enum class FinalScreen { Custom, Standard };
    enum class Shop { Characters, Shelves };
    enum class Loader { Custom, Plain };

    FinalScreen finalScreen = FinalScreen::Custom;
    Shop shop = Shop::Characters;
    Loader loader = Loader::Custom;
};

/// "ScreenScene", which is loaded beside each level.
void BuildScreenScene(Scene& scene, const ScreenOptions& options = {});

}  // namespace bv
