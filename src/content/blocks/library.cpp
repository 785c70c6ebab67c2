/*
 * Registers the blocks and the digits as resources, and turns the table of levels into assets.
 * InstallBlocks files each recipe under a name made from its family and id. LevelAssets only wraps
 * the rows; ReadLevel checks a row and finds its blocks when that level's asset is built, so a bad
 * row is reported then.
 */
#include "content/blocks/library.h"

#include "engine/core/locator.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/resources.h"
#include "gameplay/cutting/cube_groups.h"
#include "gameplay/level/level_colors.h"
#include "gameplay/level/map_builder.h"

namespace bv {
namespace {

constexpr float kDigitWidth = 10;

void BuildStart(Object& root) {
    constexpr float kLength = 52, kRunUp = 90;
    Block block(root);
    block.Ground(kLength).Complete(false);
    // Complete has just made this marker at x 0, so the move must come after it. It starts the
    // road 90 before the block's own beginning.
    root.Get<MapSegment>()->MeshStartPos->SetLocalPosition({-kRunUp, -GroundDeltaYPos, 0});
    auto& digits = root.Add<StartLevelDigits>();
    digits._parent = root.AddChild("Digits");
    digits._endPos = {16, 0, 0};
}

/// Its cubes come from the pool, so the ones that it is drawn with here are only recorded.
void BuildDigit(Object& root, int digit) {
    root.Add<MapSegment>().EndPos = root.AddChild("EndPos", {kDigitWidth + 1, 0, 0});
    Object& figure = root.AddChild("Figure", {kDigitWidth / 2, 0, 0});
    AddCubes(figure, shapes::Digit(digit));
    // A digit is drawn with '#' alone, so the figure's only child is the gradient group that holds
    // the cubes.
    Object& cubes = figure.Child(0);
    DestroyNow(cubes.Get<ColorSet>());
    // Has to run while the cubes still exist; the loop after it destroys them.
    root.Add<CubesInfo>().GetInformationAboutCubes();
    for (const Ref<Object>& cube : cubes.Children()) DestroyNow(cube);
}

}  // namespace

Prefab StartBlock() {
    return {"StartBlock", BuildStart};
}

void InstallBlocks() {
    Resources& resources = Use<Resources>();
    const auto install = [&](const char* family, const std::vector<BlockRecipe>& recipes) {
        for (const BlockRecipe& recipe : recipes) {
            // Chasm of the Leap family becomes "Block-Leap-Chasm", so two families may use the
            // same id.
            const std::string name = fmt::format("Block-{}-{}", family, recipe.id);
            resources.Add(fmt::format("{}/{}", LevelComposition::kBlockFolder, name),
                          BlockPrefab(name, recipe.describe));
        }
    };
    install("Basic", BasicBlocks());
    install("Scenic", ScenicBlocks());
    install("Leap", LeapBlocks());
    install("Hazard", HazardBlocks());
    install("Mechanism", MechanismBlocks());
    install("Rush", RushBlocks());
    install("Hostage", HostageBlocks());

    for (int digit = 0; digit <= 9; ++digit) {
        resources.Add(fmt::format("{}/{}", StartLevelDigits::kDigitFolder, digit),
                      Prefab{"Digit", [digit](Object& root) { BuildDigit(root, digit); }});
    }
}

LevelComposition ReadLevel(std::string_view row, int level) {
    const std::vector<std::string> cells = Split(row, '\t');
    // A row with fewer than three cells gets no world, and the test below refuses it together with
    // a world that is no number.
    const std::optional<int> world = cells.size() > 2 ? ParseNumber<int>(cells[1]) : std::nullopt;
    if (!world || *world < 0 || ParseNumber<int>(cells[0]) != level) {
        Throw("expected the number {}, a world and some blocks, with tabs between", level);
    }
    LevelComposition composition;
    composition._mapBackGroundPreset = *world;
    composition._isRivavevEdav = MapBuilder::CheckCrystalLevelIndex(level);
    // Takes all that follows the second tab, further tabs included: in a row that starts "7", tab,
    // "2", tab, that is from index 4. The search for blocks takes no arguments, so the fields are
    // set before it.
    composition._blocksSt = row.substr(cells[0].size() + cells[1].size() + 2);
    composition.IsRivavevEdav() ? composition.FindBlocksForRivavevEdav() : composition.FindBlocks();
    for (int i = 0; i < composition.BlocksCount(); ++i) {
        // A block that was not found is an empty entry, and its id at the same index names it in
        // the error.
        if (!composition.Blocks()[i]) Throw("there is no block \"{}\"", Trim(composition.BlocksId()[i]));
    }
    return composition;
}

std::vector<Prefab> LevelAssets(std::string_view table) {
    std::vector<Prefab> assets;
    int line = 0;
    for (const std::string& row : Split(table, '\n')) {
        ++line;
        if (row.empty() || row.starts_with('#')) continue;
        const int level = static_cast<int>(assets.size()) + 1;
        // Copies the row and both numbers, because it runs after the loop has moved on.
        assets.push_back({fmt::format("Level {}", level), [=](Object& asset) {
                              try {
                                  asset.Add<LevelCompositionHolder>().levelComposition =
                                      std::make_shared<LevelComposition>(ReadLevel(row, level));
                              } catch (const std::runtime_error& fault) {
                                  Throw("levels.tsv, line {}: {}", line, fault.what());
                              }
                          }});
    }
    return assets;
}

}  // namespace bv
