#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/material.h"

namespace bv {

class LevelProgressSliderInfo;
class ObstacleCubeCounter;
class PoolOfCutableCubes;

/// Something that counts as one of the cubes of an obstacle.
class ICutableObject {
public:
    virtual ~ICutableObject() = default;
    /// Tells the obstacle that it is gone.
    virtual void CutObject() = 0;
};

/// Counts the level's cubes, and shows how many are cut on the progress slider. It is on "GameManager".
class CuttingLevelProgress final : public Component {
public:
    int TotalCubes() const { return _totalCubes; }
    int CurrentCubes() const { return _currentCubes; }
    void AddTotalCubes() { ++_totalCubes; }
    void AddCurrentCubes();

private:
    Ref<LevelProgressSliderInfo> levelProgressSliderInfo;
    int _totalCubes = 0, _currentCubes = 0;
};

/// A cube. The blade or the hero splits it: one half flies off toward the viewer, and the other stays.
class CutableObject final : public Component, public ICutableObject {
public:
    MaterialRef material;        // for the half that stays
    bool cloningNeeded = false;  // whether one does
    bool stayInParent = false;
    Ref<PoolOfCutableCubes> Pool;

    bool Cut() const { return _cut; }
    void CutObject() override;
    /// Makes it a whole cube again, which is counted anew when it is next enabled.
    void Mend();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { Enlist(); }
    void OnTriggerEnter(Collider& other) override;
    void Enlist();
    Routine Split();
    void LeaveHalf();

    Ref<BoxCollider> _boxCollider;
    Ref<ObstacleCubeCounter> _obstacleCubeCounter;
    Ref<CuttingLevelProgress> _cuttingLevelProgress;
    Vec3 _wholeSize;
    bool _cut = false, _mended = false;
};

/// A crystal that counts as a cube of its parent's obstacle.
class CutableDiamond final : public Component, public ICutableObject {
public:
    void CutObject() override;

private:
    void OnStart() override;

    Ref<ObstacleCubeCounter> _obstacleCubeCounter;
};

namespace FinderDeepChildren {

/// The components on the object and on the active ones below it, level by level.
template <class T = CutableObject>
std::vector<Ref<T>> FindDeepChild(Object& root) {
    std::vector<Ref<T>> found;
    std::vector<Object*> queue{&root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Object& object = *queue[next];
        if (!object.ActiveSelf()) continue;
        if (const Ref<T> component = object.Get<T>()) found.push_back(component);
        for (int i = 0; i < object.ChildCount(); ++i) queue.push_back(&object.Child(i));
    }
    return found;
}

}  // namespace FinderDeepChildren
}  // namespace bv
