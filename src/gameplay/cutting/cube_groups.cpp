/*
 * Counts down the cubes of obstacles, and lends pooled cubes to groups that hold only their
 * places. A counter takes its number at the start, each cut cube calls RemoveCube, and at zero an
 * IAllCubesCut is told. CubesInfo records poses beforehand and, on waking, dresses cubes from the
 * pool with them.
 */
#include "gameplay/cutting/cube_groups.h"

#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "gameplay/cutting/cutable_object.h"
#include "services/diagnostics/utils.h"

namespace bv {

void ObstacleCubeCounter::OnStart() {
    // The search skips inactive branches, so cubes switched on later are not in the count.
    _cubeCount = static_cast<int>(FinderDeepChildren::FindDeepChild<ICutableObject>(Owner()).size());
    if (allCubesCutObject) _allCubesCut = allCubesCutObject->Get<IAllCubesCut>();
    if (!_allCubesCut) {
        Utils::LogAndCrash(
            "GameObject allCubesCutObject is either null or it doesn't have IAllCubesCut script attached.");
    }
}

void ObstacleCubeCounter::RemoveCube() {
    // Every call at or below zero tells the receiver, so a cube must report itself once only.
    if (--_cubeCount <= 0) _allCubesCut->FullyCut();
}

void FullCutedObstacle::FullyCut() {
    const Ref<Animator> animator = Owner().Get<Animator>();
    if (animator && !_animTrigger.empty()) animator->SetTrigger(_animTrigger);
    _rewardEvent();
}

void PoolOfCutableCubes::OnStart() {
    // Only these starting cubes are given the pool here; CutableObject returns a cube that has one
    // and destroys a cube that has none.
    for (int i = 0; i < _startCount; ++i) MakeCube().Get<CutableObject>()->Pool = this;
}

Object& PoolOfCutableCubes::MakeCube() {
    return *_instantiatedCubes.emplace_back(Instantiate(_cubeObject, {.parent = Owner()}).SetActive(false));
}

Object& PoolOfCutableCubes::GetCube() {
    // A cube is lent simply by being active, so a borrower must activate it before asking for the
    // next, or it may get the same one again.
    const auto idle = std::ranges::find_if(
        _instantiatedCubes, [](const Ref<Object>& cube) { return cube && !cube->ActiveInHierarchy(); });
    return idle != _instantiatedCubes.end() ? **idle : MakeCube();
}

void PoolOfCutableCubes::RevertCube(Object& cube) {
    cube.SetActive(false).Get<CutableObject>()->Mend();
}

void CubesInfo::GetInformationAboutCubes() {
    _cubes.clear();
    for (const Ref<CutableObject>& cutable : FinderDeepChildren::FindDeepChild(Owner())) {
        const Object& cube = cutable->Owner();
        _cubes.push_back(
            {cube.Parent(), cube.LocalPosition(), cube.LocalRotation(), cube.LocalScale(), cutable->cloningNeeded});
    }
}

void CubesInfo::OnWake() {
    PoolOfCutableCubes& pool = *FindOn<PoolOfCutableCubes>("PoolOfCubes");
    for (const Entry& entry : _cubes) {
        Object& cube = pool.GetCube().SetParent(entry.parent, false);
        cube.SetLocalPosition(entry.position).SetLocalRotation(entry.rotation).SetLocalScale(entry.scale);
        CutableObject& cutable = *cube.Get<CutableObject>();
        cutable.stayInParent = cutable.cloningNeeded = entry.cloningNeeded;
        // Comes last because enabling a mended cube makes it look for its counter among its
        // parents, which must be the new ones by then.
        cube.SetActive(true);
    }
}

}  // namespace bv
