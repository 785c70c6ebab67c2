#include "support/test_level.h"

#include <gmock/gmock.h>

#include "content/blocks/library.h"
#include "engine/audio/audio.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "gameplay/level/level_loader.h"
#include "gameplay/level/map_builder.h"
#include "playtest/bot.h"

namespace bv {
namespace {

SessionOptions OptionsOf(const LevelSetUp& setUp) {
    SessionOptions options{.seed = setUp.seed, .preferences = setUp.preferences, .remote = setUp.remote};
    options.game.platform.noAds = true;
    options.preferences.try_emplace("GDPRSigned", 1);
    return options;
}

void ReplaceBlocks(MapBuilder& builder, const LevelSetUp& setUp) {
    if (setUp.finish) {
        const Prefab finish = FinishPrefab("Finish", setUp.finish);
        builder._finishForFirstLevels = builder._crystalFinishBlock = finish;
        builder._baseFinishBlock = {finish};
    }
    if (!setUp.block) return;
    builder._startBlock = {"Start", [](Object& root) {
                               Block(root).Complete(false);
                               root.Get<MapSegment>()->MeshStartPos->SetLocalPosition({-90, -GroundDeltaYPos, 0});
                           }};
}

}  // namespace

TestLevel::TestLevel(const LevelSetUp& setUp) : Session(OptionsOf(setUp)) {
    Use<Audio>().played.Add([this](const Sound& sound, float, float) { ++_heard[sound.name]; });
    Use<Scenes>().loaded.Add([setUp](Scene& scene) {
        if (const Ref<MapBuilder> builder = FindByType<MapBuilder>()) ReplaceBlocks(*builder, setUp);
        if (scene.Name() != "loading" || !setUp.block) return;
        Use<Resources>().Add("GameObstacles/Block-Test-Test", BlockPrefab("Block-Test-Test", setUp.block));
        for (Prefab& asset : FindByType<LevelCompositionLoader>()->levelCompositions)
            asset = LevelAssets("1\t0\tTest").front();
    });
    Bot(*this).Start();
}

TestLevel::~TestLevel() {
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

}  // namespace bv
