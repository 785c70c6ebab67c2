/*
 * Splits cubes that the player touches and reports each to the level's progress and to its
 * obstacle. Enlist finds both receivers, at the start and again when a mended cube is enabled. A
 * touch starts Split, which runs over several steps, throws the cube off and finally returns it to
 * its pool or destroys it. Crystals join the same obstacle count through their release event.
 */
#include "gameplay/cutting/cutable_object.h"

#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "gameplay/cutting/collectibles.h"
#include "gameplay/cutting/cube_groups.h"
#include "gameplay/player/control.h"
#include "gameplay/player/stick.h"
#include "screens/result/level_stars.h"
#include "services/config/morvenex_config.h"

namespace bv {
namespace {

constexpr float kPieceSeconds = 3;

void SetWorldZ(Object& object, float z) {
    object.SetPosition({Vec2(object.Position()), z});
}

}  // namespace

void CuttingLevelProgress::AddCurrentCubes() {
    if (!levelProgressSliderInfo) {
        const Ref<Object> slider = FindByName("ProgressSlider");
        if (!slider) return;
        levelProgressSliderInfo = slider->Get<LevelProgressSliderInfo>();
    }
    levelProgressSliderInfo->SetCurrentValue(++_currentCubes);
}

void CutableObject::OnWake() {
    _boxCollider = Owner().Get<BoxCollider>();
    // Kept for Mend, because a cut shrinks the collider.
    _wholeSize = _boxCollider->Size();
}

void CutableObject::OnEnable() {
    // On the first enabling the flag is false and OnStart enlists the cube; enlisting here too
    // would add it to the total twice.
    if (std::exchange(_mended, false)) Enlist();
}

void CutableObject::Enlist() {
    _obstacleCubeCounter = Owner().GetInParent<ObstacleCubeCounter>();
    _cuttingLevelProgress = FindOn<CuttingLevelProgress>("GameManager");
    _cuttingLevelProgress->AddTotalCubes();
}

void CutableObject::OnTriggerEnter(Collider& other) {
    if (_cut || !IsPlayer(other)) return;
    _boxCollider->SetSize(Vec3(0.3f)).SetTrigger(false);
    _cut = true;
    Run(Split());
    _cuttingLevelProgress->AddCurrentCubes();
}

Routine CutableObject::Split() {
    co_await NextStep();
    Object& cube = Owner();
    RigidBody& body = cube.GetOrAdd<RigidBody>().SetKinematic(false);
    body.angularDrag = 9;
    if (!MorvenexRemoteConfigFactory::Create()->OptimizedSlicing()) {
        // A unit cube at scale 1 becomes 0.5 deep and moves to z = -0.5 / 1.9, about -0.26; the
        // other half goes to +0.26, which leaves a narrow gap. Both are set about world z 0, not
        // about the cube's former depth.
        cube.SetLocalScale(cube.LocalScale() * Vec3(1, 1, 0.5f));
        SetWorldZ(cube, cube.LocalScale().z / -1.9f);
        // Must come before the cube leaves its parent, since the half is cloned under that same
        // parent.
        if (cloningNeeded) LeaveHalf();
    }
    cube.SetParent(nullptr);
    body.AddForce(Stick::Instance->CanDriveIn ? Vec3(0, 5000, -6000) : Vec3(0, 2000, -3000));

    co_await NextStep();
    cube.SetLayer(Stick::Instance->CanDriveIn ? Layers::kDefault : Layers::kCutPiece);
    // The cube has no parent by now, so this relies on the counter that Enlist stored earlier.
    CutObject();
    Stick::Instance->SetDrag();
    co_await Seconds(kPieceSeconds);
    Pool ? PoolOfCutableCubes::RevertCube(cube) : Destroy(cube);
}

void CutableObject::LeaveHalf() {
    Object& half = Clone(Owner(), {.parent = Owner().Parent()}).SetLayer(Layers::kCutPiece);
    SetWorldZ(half, half.LocalScale().z / 1.9f);
    half.Get<BoxCollider>()->SetEnabled(false);
    half.Get<RigidBody>()->SetKinematic(true);
    if (material) half.Get<MeshRenderer>()->material = material;
    // Removed at once, so that the half that stays is not found or cut as a cube of its own.
    DestroyNow(half.Get<CutableObject>());
    if (!stayInParent) half.SetParent(nullptr);
}

void CutableObject::CutObject() {
    if (_obstacleCubeCounter) _obstacleCubeCounter->RemoveCube();
}

// Undoes what the cut did to the body, collider and layer. Scale, parent and pose stay as they
// are, and the next borrower must set them, as CubesInfo does.
void CutableObject::Mend() {
    DestroyNow(Owner().Get<RigidBody>());
    _boxCollider->SetSize(_wholeSize).SetTrigger();
    Owner().SetLayer(Layers::kDefault);
    _cut = false;
    _mended = true;
}

void CutableDiamond::OnStart() {
    // The direct parent must carry the counter, because CutObject uses it unchecked; a
    // CutableObject may have none.
    _obstacleCubeCounter = Owner().Parent()->Get<ObstacleCubeCounter>();
    Owner().Get<Diamond>()->releasedCrystal.Listen(*this, [this] { CutObject(); });
}

void CutableDiamond::CutObject() {
    _obstacleCubeCounter->RemoveCube();
}

}  // namespace bv
