#pragma once

#include <functional>
#include <map>
#include <vector>

#include "gameplay/level/level_composition.h"

namespace bv {

/// Loads the compositions of the levels when they are wanted. Level 1 has the index 0.
class LevelLoader {
public:
    using Completion = std::function<void(const CompositionRef&)>;

    virtual ~LevelLoader() = default;
    /// The completion runs at once if it has been loaded before.
    virtual void PreLoad(int index, Completion completion) = 0;
    /// Gives them in the order in which they arrive.
    virtual void PreLoad(const std::vector<int>& indexes,
                         std::function<void(const std::vector<CompositionRef>&)> completion) = 0;
    /// It must have been loaded.
    virtual CompositionRef Get(int index) const = 0;
    virtual int Count() const = 0;
};

class LevelCompositionLoader final : public Component, public LevelLoader {
public:
    std::vector<Prefab> levelCompositions;  // each has a `LevelCompositionHolder`

    void PreLoad(int index, Completion completion) override;
    void PreLoad(const std::vector<int>& indexes,
                 std::function<void(const std::vector<CompositionRef>&)> completion) override;
    CompositionRef Get(int index) const override;
    int Count() const override { return static_cast<int>(levelCompositions.size()); }

private:
    Routine Load(int index, Completion completion);

    std::map<int, CompositionRef> _levelCompositionsCache;
};

/// Draws the composition for a level past the last, one level ahead so that it can be loaded in time.
class NextLevelPreload {
public:
    virtual ~NextLevelPreload() = default;
    virtual int NextLevel() const = 0;
    /// Draws for the level that many after the stored one.
    virtual void GenerateNextLevelIndex(int delta, bool preload) = 0;
};

class NextLevelPreLoadMonoBehaviour final : public Component, public NextLevelPreload {
public:
    static constexpr int OrderOfCrystalLevels = 7;

    std::vector<int> _rivavevEdavLevels{6, 13, 20, 27};  // the crystal rushes that are drawn from

    int NextLevel() const override { return _nextPreloadedLevelIndex; }
    void GenerateNextLevelIndex(int delta, bool preload) override;

private:
    void OnWake() override { GenerateNextLevelIndex(0, false); }

    int _nextPreloadedLevelIndex = 0;
};

// Both are on the object "LevelCompositionLoader".
namespace LevelLoaderFactory {
Ref<LevelLoader> Find();
}
namespace NextLevelPreloadFactory {
Ref<NextLevelPreload> Find();
}

}  // namespace bv
