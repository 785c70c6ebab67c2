#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/prefab.h"

namespace bv {

/// Tells the map builder how a block joins its neighbours.
class MapSegment final : public Component {
public:
    Ref<Object> EndPos;        // where the next block begins
    Ref<Object> MeshEndPos;    // where the ground that comes from behind stops; without it, it runs on
    Ref<Object> MeshStartPos;  // where the ground starts again
    std::vector<Ref<Object>> KeyPoints;
};

/// The row of blocks that makes a level.
class LevelComposition {
public:
    static constexpr const char* kBlockFolder = "GameObstacles";

    bool _isRivavevEdav = false;   // a crystal rush
    int _mapBackGroundPreset = 0;  // the world
    std::string _blocksSt;         // the ids with tabs between; a "*" marks a block that may hold the key

    bool IsRivavevEdav() const { return _isRivavevEdav; }
    int MapBackGroundPreset() const { return _mapBackGroundPreset; }
    int BlocksCount() const { return static_cast<int>(_blocksId.size()); }
    const std::vector<std::string>& BlocksId() const { return _blocksId; }
    /// One for each id; empty where no block has that id.
    const std::vector<Prefab>& Blocks() const { return _blocks; }
    const std::vector<bool>& ExistKey() const { return _existKey; }

    // For authoring. A block's id is the end of its name, which is "x-y-id" or "x-id".
    void Clear();
    void FindBlocksId();
    /// In either case of letters.
    void FindBlocks();
    /// By exact ids, among names of three parts, and with no key.
    void FindBlocksForRivavevEdav();

private:
    std::vector<std::string> _blocksId;
    std::vector<Prefab> _blocks;
    std::vector<bool> _existKey;
};

using CompositionRef = std::shared_ptr<const LevelComposition>;

/// What a level's asset carries.
class LevelCompositionHolder final : public Component {
public:
    CompositionRef levelComposition;
};

/// Throws unless the object has a holder.
CompositionRef ToLevelComposition(const Object& asset);

}  // namespace bv
