/*
 * Registers a staged block as a resource and hooks into scene loading to put the given pieces in
 * place of the game's own. The work is done in the handler because the builder and the level
 * loader are looked up in the scenes as they load.
 */
#include "playtest/staging.h"

#include "content/blocks/library.h"
#include "engine/core/locator.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "gameplay/level/level_loader.h"
#include "gameplay/level/map_builder.h"

namespace bv {
namespace {

void BuildBareStart(Object& root) {
    Block(root).Complete(false);
    root.Get<MapSegment>()->MeshStartPos->SetLocalPosition({-90, -GroundDeltaYPos, 0});
}

}  // namespace

void StageLevel(void (*block)(Block&), void (*finish)(Block&)) {
    if (block) Use<Resources>().Add("GameObstacles/Block-Staged-Staged", BlockPrefab("Block-Staged-Staged", block));
    // Copies both function pointers, as the handler runs after StageLevel has returned.
    Use<Scenes>().loaded.Add([=](Scene& scene) {
        const Ref<MapBuilder> builder = FindByType<MapBuilder>();
        if (builder && finish) {
            builder->_finishForFirstLevels = builder->_crystalFinishBlock = FinishPrefab("Finish", finish);
            builder->_baseFinishBlock = {builder->_crystalFinishBlock};
        }
        if (builder && block) builder->_startBlock = {"Start", BuildBareStart};
        if (scene.Name() == "loading" && block) {
            // Overwrites every entry, so whichever level is chosen gets the staged composition.
            std::ranges::fill(FindByType<LevelCompositionLoader>()->levelCompositions,
                              LevelAssets("1\t0\tStaged").front());
        }
    });
}

}  // namespace bv
