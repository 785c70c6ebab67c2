#pragma once

#include <vector>

#include "gameplay/level/level_composition.h"

namespace bv {

class LevelLoader;

/// Lays out the level along +x: the start block, the blocks of its composition, and a finish that goes by its
/// number.
class MapBuilder final : public Component {
public:
    static constexpr int stepForNextShopFinishLevel = 7, stepForNextCrystalLevel = 7;

    Prefab _keyObject, _groundCube, _startBlock;
    std::vector<Prefab> _baseFinishBlock;       // in turn, from level 3
    std::vector<Prefab> _advancedFinishBlocks;  // for levels 22, 29, 36 and 43
    std::vector<Prefab> _combinedFinishBlock;   // in turn, from level 50
    Prefab _finishForFirstLevels, _crystalFinishBlock, shopSegment1, shopSegment2;

    int CurrentLevel() const;
    bool isCrystalLevel() const { return CheckCrystalLevelIndex(CurrentLevel()); }
    int WorldId() const;
    static bool CheckCrystalLevelIndex(int level) { return level % stepForNextCrystalLevel == 0; }
    bool CheckShopFinishLevelIndex(int level) const;
    const Prefab& FinishBlockFor(int level) const;
    /// From the start block to the finish; empty until the map is built.
    const std::vector<Ref<MapSegment>>& Segments() const { return _segments; }

private:
    void OnStart() override;
    void Complete();
    void BuildMapForLevel(const LevelComposition& composition);
    void JoinGround() const;

    Ref<LevelLoader> _levelLoader;
    std::vector<Ref<MapSegment>> _segments;
    int levelIndex = 0, _shopLevelStart = 0;
};

/// One stretch of ground out of a piece whose origin is its top at its beginning, and whose first child is its
/// road. The top comes out this much above the start.
inline constexpr float GroundDeltaYPos = 0.1f;
void CreateNewGround(const Prefab& groundCube, const Vec3& start, float endX, Ref<Object> parent = nullptr);

}  // namespace bv
