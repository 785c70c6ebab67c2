#pragma once

#include <string>
#include <vector>

#include "engine/scene/prefab.h"

namespace bv {

class IAllCubesCut {
public:
    virtual ~IAllCubesCut() = default;
    virtual void FullyCut() = 0;
};

/// Notices when every cube below it has been cut.
class ObstacleCubeCounter final : public Component {
public:
    Ref<Object> allCubesCutObject;  // has the `IAllCubesCut` to be told

    void RemoveCube();

private:
    void OnStart() override;

    Ref<IAllCubesCut> _allCubesCut;
    int _cubeCount = 0;
};

/// Sets off an obstacle's animation, and whatever else is wired to it, when all its cubes are cut.
class FullCutedObstacle final : public Component, public IAllCubesCut {
public:
    std::string _animTrigger;
    Event<> _rewardEvent;

    void FullyCut() override;
};

/// Cubes to be lent out. Its object is named "PoolOfCubes".
class PoolOfCutableCubes final : public Component {
public:
    Prefab _cubeObject;
    int _startCount = 0;

    /// An inactive cube; a new one if all are out, which does not come back.
    Object& GetCube();
    int Count() const { return static_cast<int>(_instantiatedCubes.size()); }
    static void RevertCube(Object& cube);

private:
    void OnStart() override;
    Object& MakeCube();

    std::vector<Ref<Object>> _instantiatedCubes;
};

/// A group that keeps only where its cubes go, and takes them from the pool when it wakes.
class CubesInfo final : public Component {
public:
    /// For authoring: records the cubes that are below it now.
    void GetInformationAboutCubes();

private:
    struct Entry {
        Ref<Object> parent;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        bool cloningNeeded;
    };

    void OnWake() override;

    std::vector<Entry> _cubes;
};

}  // namespace bv
