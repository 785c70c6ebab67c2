#pragma once

#include <string_view>
#include <vector>

#include "content/blocks/block.h"
#include "gameplay/level/level_composition.h"

namespace bv {

// The families of blocks, one to a file.
std::vector<BlockRecipe> BasicBlocks();
std::vector<BlockRecipe> ScenicBlocks();
std::vector<BlockRecipe> LeapBlocks();
std::vector<BlockRecipe> HazardBlocks();
std::vector<BlockRecipe> MechanismBlocks();
std::vector<BlockRecipe> RushBlocks();
std::vector<BlockRecipe> HostageBlocks();

Prefab StartBlock();
/// Makes every block, and the digits, a named resource.
void InstallBlocks();

/// Reads one row of the table of levels, and finds its blocks. Throws if it is malformed or names an unknown block.
LevelComposition ReadLevel(std::string_view row, int level);
/// An asset for each row of the table. Loading a bad one throws, with the number of its line.
std::vector<Prefab> LevelAssets(std::string_view table);

}  // namespace bv
