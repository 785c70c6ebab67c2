/*
 * Starts whole levels from stored preferences and checks the world built around them: backdrop,
 * music loop, road texture, crystal colours and the cost of drawing. The level number picks the
 * world, and a crystal level such as 7 takes its colour scheme from a second stored number. The
 * tests read the outcome from the scene and from the preferences, and the last two run the world
 * choice again and use the settings screen.
 */
#include "gameplay/level/world.h"

#include <gtest/gtest.h>

#include "content/worlds/worlds.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "gameplay/level/map_builder.h"
#include "playtest/script.h"
#include "support/test_level.h"

namespace bv {
namespace {

// Looks the backdrop up at every call, so after a world has been replaced it gives the new one.
// There must be an object with the tag, as the result is dereferenced.
Object& Backdrop() {
    return *FindByTag("Background")->Parent();
}

TEST(Worlds, ALevelGetsItsWorldItsMusicAndItsRoadWithinTheBudget) {
    struct Case {
        int level;
        const char* world;
        int loop, road;
    };
    // Loop and road are separate indexes: Canyon has loop 1 but road 4. The crystal world stores
    // -1 for its loop.
    for (const auto [level, world, loop, road] : {Case{1, "Meadow", 0, 1},
                                                  {9, "Canyon", 1, 4},
                                                  {15, "Snow", 2, 0},
                                                  {23, "NightCity", 3, 3},
                                                  {32, "Volcano", 4, 2},
                                                  {7, "Amethyst", -1, 2}}) {
        SCOPED_TRACE(world);
        TestLevel game({.preferences = {{"Level", level}}});
        EXPECT_EQ(Backdrop().Name(), world);
        // The default of 99 tells a key that was never stored from the -1 of a crystal level.
        EXPECT_EQ(Prefs().GetInt("Loop", 99), loop);
        const MaterialRef paving = FindByName("Road")->Get<MeshRenderer>()->material;
        EXPECT_EQ(paving->texture, FindByType<ColorChanger>()->_roadTextures.at(road));
        EXPECT_EQ(paving->color, LevelLook().road->color);
        EXPECT_GT(SvgAspect(paving->texture), 0);

        // The hero's rays would take any collider for a floor.
        EXPECT_TRUE(Backdrop().GetAllInChildren<Collider>().empty());
        // A list of its own, so that the triangles counted below are those of the backdrop alone.
        DrawList view({.viewProjection = Camera::Main()->ViewProjection()});
        for (const Ref<MeshRenderer>& piece : Backdrop().GetAllInChildren<MeshRenderer>()) {
            const Bounds bounds = piece->mesh->bounds.Transformed(piece->Owner().WorldMatrix());
            // A piece must lie wholly more than 40 to one side or end below -55. With its centre
            // at z = 60 and an extent of 15 its near face is at 45, which passes.
            EXPECT_TRUE(std::abs(bounds.centre.z) - bounds.extent.z > 40 || bounds.Max().y < -55)
                << "in the way at x = " << bounds.centre.x;
            piece->Submit(view);
        }
        std::size_t triangles = 0;
        for (const DrawList::Batch& batch : view.batches)
            triangles += batch.instances.size() * batch.mesh->indices.size() / 3;
        EXPECT_LT(triangles, 6000u);
    }
}

TEST(Worlds, OnlyAFinishedCrystalLevelMovesOnToTheNextScheme) {
    struct Case {
        int level, stored;
        const char* world;
        int next;
    };
    // Scheme 3 wraps round to 0, and a stored -2 is read as scheme 2, so 3 comes next. Level 6 is
    // no crystal level and leaves the number alone.
    for (const auto [level, stored, world, next] :
         {Case{7, 0, "Sapphire", 1}, {7, 3, "Topaz", 0}, {7, -2, "Emerald", 3}, {6, 2, "Meadow", 2}}) {
        TestLevel game({.preferences = {{"Level", level}, {"NumberCrystalLevel", stored}}});
        EXPECT_EQ(Backdrop().Name(), world);
        RivavevEdavLevelGetter& schemes = *FindByType<RivavevEdavLevelGetter>();
        const Color crystal = FindByTag("Diamond")->GetInChildren<MeshRenderer>()->material->color;
        EXPECT_EQ(crystal == schemes.GetCurrentCrystalLevel().crystalColor, level == 7) << world;
        schemes.NextColorScheme();
        EXPECT_EQ(Prefs().GetInt("NumberCrystalLevel"), next) << world;
    }
}

TEST(Worlds, AWorldBeyondThePresetsBecomesOneOfThemWithItsMusicAndHostage) {
    TestLevel game({.preferences = {{"Level", 32}}});
    WorldChose& chooser = *FindByType<WorldChose>();
    // With two presets left, the one for level 32, which has index 4, no longer exists.
    chooser._mapBackgroundPresets.resize(2);
    for (MapBackgroundPreset& preset : chooser._mapBackgroundPresets)
        preset.hostage.name = preset._worldBackPrefab.name;
    std::string announced;
    // Drops the level's own listeners, so the second start reaches only the one added here.
    chooser.InitializeCompleted.Clear();
    chooser.InitializeCompleted.Add([&](const Prefab& hostage) { announced = hostage.name; });
    // The old backdrop has to go first, or the look-ups below could find it instead of the new
    // one.
    DestroyNow(Backdrop());

    chooser.OnStart(*FindByType<MapBuilder>());
    game.Tick(2);
    EXPECT_EQ(announced, Backdrop().Name());
    EXPECT_EQ(announced, chooser._mapBackgroundPresets.at(Prefs().GetInt("Loop"))._worldBackPrefab.name);
}

TEST(Worlds, TheSoundSwitchInTheSettingsStartsAndStopsTheMusic) {
    TestLevel game({.remote = {{"bg_music_loop_enabled", "true"}}});
    const AudioSource& music = *FindOn<AudioSource>("LoopController");
    ASSERT_TRUE(music.IsPlaying());
    RunScript(game, "tap Button_Settings\nwait 1");
    for (const bool on : {false, true}) {
        RunScript(game, "tap Toggle_Sound\nwait 1");
        EXPECT_EQ(music.IsPlaying(), on);
    }
}

}  // namespace
}  // namespace bv
