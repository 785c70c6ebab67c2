#pragma once

#include "app/options.h"
#include "engine/engine.h"

namespace bv {

/// The game, put together: the engine, the platform under it and the content in it. The window, the playtest and
/// the bench all run this. The first tick loads the first scene.
class Application {
public:
    Application(const GameOptions& options, std::uint64_t seed);

private:
    Engine _engine;
};

}  // namespace bv
