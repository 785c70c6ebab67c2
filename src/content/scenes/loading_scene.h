#pragma once

#include "engine/scene/scenes.h"

namespace bv {

/// The ways to start. The first of each is the game's own.
struct LoadingOptions {
    /// After the bar, the loader asks, unless the language or the remote switch says not to. Before it, everyone
    /// is asked.
    enum class Consent { AfterTheBar, BeforeTheBar };
    /// The plain loader never asks, so with it consent comes before the bar.
    enum class Loader { Custom, Plain };

    Loader loader = Loader::Custom;
    Consent consent = Consent::AfterTheBar;
    bool unevenBar = false;
};

/// "loading": the services, the title, consent, and the way to the first level.
void BuildLoadingScene(Scene& scene, const LoadingOptions& options = {});

}  // namespace bv
