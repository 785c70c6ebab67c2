/*
 * Turns the state of the finger into the growth, release and landing of a blade with the hero on
 * its far end. A press sets a flag that the physics step reads to lengthen the blade; lifting the
 * finger hinges it to the anchor and starts two routines, one to push it over and one to wait
 * until the hero is at rest. He is then detached, the blade is parked far below for reuse, and
 * _startTap allows the next one. FindFloor feeds _floored and _floorY into this cycle, and outside
 * code cuts it short through Dismount, HandOver or SetStickLong.
 */
#include "gameplay/player/control.h"

#include "engine/core/clock.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/find.h"
#include "engine/scene/prefab.h"
#include "gameplay/cutting/collectibles.h"
#include "gameplay/finishes/aimed_run_up.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/blade_builder.h"
#include "gameplay/player/cam_move.h"
#include "gameplay/player/hero_parts.h"
#include "gameplay/player/stick.h"
#include "gameplay/sound/sound_controller.h"
#include "services/config/morvenex_config.h"

namespace bv {
namespace {

constexpr float kSpinForce = 10;
constexpr float kRestingStep = 0.004f;  // the hero moves less than this in a step
constexpr Vec3 kParkingPlace{10, -1000, 10};

}  // namespace

void Control::OnStart() {
    using namespace Layers;
    Physics().gravity = {0, -80, 0};
    for (const auto& [a, b] :
         {std::pair{kHero, kLooseBlade}, {kBlade, kHero}, {kBlade, kLooseBlade}, {kCutPiece, kCutPiece}}) {
        Physics().IgnoreLayers(a, b);
    }
    _bladeSpeedRate = MorvenexRemoteConfigFactory::Create()->BladeGrowthRate();
    _returningPlayerToGame = Owner().Get<ReturningPlayerToGame>();
    _soundController = SoundController::Instance;
    _camController = CamMove::Instance;
    _stickController = Stick::Instance;
    _heroRigidbody = Owner().Get<RigidBody>();
    _gameManager = FindOn<GameManager>("GameManager");
    _stickRigidbody = StickParent->Get<RigidBody>();
    // One whole cycle without a finger: the hero is put on a blade of at most one step, and the
    // usual rest test sets him free. It needs the references fetched above.
    Tap();
    TapEnd();
}

void Control::OnFrame() {
    const bool ready = _floored && !_stickController->CanDriveIn && CanTapToGrow;
    if (ready) ParticleCube2->SetPosition(Owner().Position());
    ParticleCube2->SetActive(ready);
    FindFloor();
    _groundSoundTimer -= Time().delta;
    _spinForceTimer += Time().delta;
}

// Casts up to eight rays downwards at x offsets from -2 to 1.5, and the first to meet acceptable
// floor ends the search. Ground must be nearer than 5.3, the other two tags count at any distance.
// A rejected hit clears _floored, but a later ray may set it again.
void Control::FindFloor() {
    for (int ray = 0; ray < 8; ++ray) {
        const auto hit = Physics().Raycast(Owner().Position() + kRight * (ray * 0.5f - FloorSearchXDistance), -kUp);
        if (!hit) continue;
        const std::string& tag = hit->collider->Tag();
        if ((tag == "Ground" && hit->distance < FloorContactYDistance) || tag == "Danger" || tag == "Untagged") {
            if (!_isGrowing) _floored = true;
            _floorY = hit->point.y;
            _camController->LookAtHero(false);
            return;
        }
        _landedSound = _floored = false;
    }
}

// The rays start 4 above the hero and reach 2: a ceiling 5.5 above him is met at 1.5 and stops the
// growth, one 6.5 above him is not met.
bool Control::CeilingClose() const {
    return std::ranges::any_of(std::array{-2.f, -1.f, 0.f, 1.f}, [&](float x) {
        const auto hit = Physics().Raycast(Owner().Position() + Vec3(x, 4, 0), kUp, CeilingSearchDistance);
        return hit && hit->distance < CeilingSearchDistance;
    });
}

void Control::OnStep() {
    // Floor is needed only to begin, since the growing blade carries him away from it.
    if (_pressedToGrow && (_isGrowing || _floored) && CanTapToGrow) Tap();
}

void Control::Tap() {
    if (_startTap && !_isGrowing) ConditionsForGrowth();
    // CurrentLong stays below maxLong: with a maximum of 10 and a step of 1, the last growth is
    // from 8 to 9. Under a low ceiling _canGrow stays set, so a held press keeps trying on later
    // steps.
    if (_canGrow && maxLong > CurrentLong + _bladeSpeedRate && !CeilingClose()) {
        _isGrowing = true;
        Growth(BladeLength() + _bladeSpeedRate);
    }
    _bladeBuilder->UpdateBladeSize(false, false);
}

void Control::ConditionsForGrowth() {
    Object& hero = Owner();
    _returningPlayerToGame->SetLastPosition(hero);
    const Vec3 at = hero.Position();
    // Keeps the foot from going below the floor: at height 5 over a floor at 0, 5 - 5.3 gives
    // -0.3, so 0 is used.
    const Vec3 foot(at.x, std::max(_floorY, at.y - FloorContactYDistance), at.z);
    Anchor->SetPosition(foot);

    _stickController->ChangeRigidbodyKinematic(true);
    StickParent->SetPosition(foot).SetLocalRotation({});
    _stickController->SetLength(0);
    _heroRigidbody->SetKinematic(true);
    hero.SetRotation({}).SetParent(_growingStick).SetLocalPosition({});
    _canGrow = true;
    _startTap = false;
}

void Control::Growth(float length) {
    _stickController->CanDriveIn = false;
    _stickController->ChangeRigidbodyKinematic(true);
    CurrentLong += _bladeSpeedRate;
    _stickController->SetLength(length);
}

void Control::TouchScreen() {
    _pressedToGrow = true;
    if (!_isGrowing && !_floored && !_finished && _spinForceTimer < 0) FerrisWheelFinishJump();
}

void Control::FerrisWheelFinishJump() {
    _stickController->SetSpinForce(kSpinForce);
    // TapEnd sets the timer to -0.3, which lets a tap in the air spin the blade for 0.3 seconds
    // after release. The 1 set here bars another such tap until the next TapEnd.
    _spinForceTimer = 1;
}

void Control::TouchScreenUp() {
    _pressedToGrow = false;
    // A blade that had no room to grow at all is released as well, or it would hold the hero for ever.
    if (IsGrowing() && CanTapToGrow) TapEnd();
}

void Control::TapEnd() {
    _canGrow = false;
    // The blade stays as it stands and _isGrowing stays set, as none of the release below takes
    // place.
    if (_finishGrowing) return FindByType<FinishStart>()->FinalHeighDone();

    _stickController->StopDriveInCoroutine();
    SetAnchor();
    _isGrowing = false;
    _stickController->ChangeRigidbodyKinematic(false);
    Run(SetForce());
    CurrentLong = 0;
    _restTest = Run(CheckFinish());
    _spinForceTimer = -SpinTapTime;
}

void Control::SetAnchor() {
    Anchor->SetPosition(StickParent->Position());
    _stickController->DisactiveAnchor();
    StickParent->Add<Joint>().connectedBody = Anchor->Get<RigidBody>();
}

Routine Control::SetForce() {
    // A blade 30 long gets nine steps, k from 0 to 8, and one 60 long gets six; the first push is
    // zero and each later one is stronger. The length is read again at each step, so a break
    // changes what remains. maxLong must not be zero.
    for (int k = 0; k < 12 - BladeLength() / 10; ++k) {
        _stickRigidbody->AddTorque(-kForward * (std::max(BladeLength(), 30.f) * k * 3'000'000 / maxLong));
        co_await NextStep();
    }
}

Routine Control::LateStick() {
    co_await Seconds(0.5f);
    _restTest = Run(CheckFinish());
}

Routine Control::CheckFinish() {
    // Gives the blade time to begin tipping, or the stillness of the first steps could pass for
    // rest.
    co_await Seconds(0.3f);
    while (!StaticCheck()) co_await NextStep();
    FreeIt();
    _startTap = true;
}

// Each call stores the position for the next, so a second call in the same step would see no
// movement and report rest. A blade no longer than 4 counts as at rest even while he moves.
bool Control::StaticCheck() {
    const Vec3 position = Owner().Position();
    return Distance(position, std::exchange(lastHeroPos, position)) < kRestingStep ||
           BladeLength() <= Stick::MinStickLong;
}

void Control::FreeIt() {
    Owner().SetParent(nullptr);
    _heroRigidbody->SetKinematic(false);
    // Comes before the parking and ClearAll, since it copies the visual as it stands and measures
    // its distance from the hero.
    CreateGarbage(_bladeBuilder->Owner());

    _stickController->ChangeRigidbodyKinematic(true);
    StickParent->SetPosition(kParkingPlace).SetRotation({});
    _growingStick->SetLocalPosition({});
    ParticleCube2->SetPosition(Owner().Position());
    _stickController->StopDriveInCoroutine();
    _stickController->CanDriveIn = false;
    _bladeBuilder->ClearAll();
}

void Control::Dismount() {
    // Left running, the rest test would set him free once more, from whatever has taken hold of him.
    _restTest.Stop();
    FreeIt();
    // He may have been caught in the middle of a press, which nothing else would end.
    _isGrowing = _canGrow = false;
    // The rest test that would have set this has been stopped.
    _startTap = true;
    CurrentLong = 0;
}

void Control::HandOver() {
    StopRoutines();
    StopGrowing();
    _stickController->DisactiveAnchor();
    Dismount();
    _spinForceTimer = 1;
}

void Control::DestroyStickBlade(Object& piece) {
    // Not one of the hero's own routines, which a finish may stop.
    _stickController->Run(ShrinkAway(piece));
}

void Control::CreateGarbage(Object& visual) {
    if (Distance(visual.Position(), Owner().Position()) <= MinGarbageLength) return;
    Object& copy = Clone(visual).SetLayer(Layers::kLooseBlade).SetTag("GarbageBlade");
    DestroyStickBlade(copy.SetLocalScale(StickParent->LocalScale()));
}

Routine Control::ShrinkAway(Ref<Object> piece) {
    const Vec3 hundredth = piece->LocalScale() / 100.f;
    for (int i = 0; i < 100 && piece; ++i) {
        piece->SetLocalScale(piece->LocalScale() - hundredth);
        co_await Seconds(0.01f);
    }
    Destroy(piece);
}

// ConditionsForGrowth sets _canGrow, so it is withdrawn straight afterwards. StopRoutines ends any
// earlier rest test, which would set him free from this blade. _startTap stays false, so a press
// begins no other blade until something such as Dismount restores it.
void Control::SetStickLong(float length) {
    ConditionsForGrowth();
    _canGrow = false;
    Growth(length);
    _bladeBuilder->ClearAll();
    _bladeBuilder->UpdateBladeSize(false, true);
    StopRoutines();
}

void Control::OnTriggerEnter(Collider& other) {
    const std::string tag = other.Tag();
    if (tag == "Ground" && !_landedSound && _groundSoundTimer < 0) {
        _soundController->PlayFallOnPlatformSound();
        _groundSoundTimer = 0.5f;
        _landedSound = true;
    } else if (tag == "PowerObstacle") {
        other.SetEnabled(false);
        Run(Knockback());
    } else {
        Diamond::PickUpIfCrystal(other);
    }
    if (tag == "Fail") Fail();
}

Routine Control::Knockback() {
    CanTapToGrow = false;
    Owner().SetParent(nullptr);
    _heroRigidbody->SetKinematic(false).constraints = Freeze::kNothing;
    _heroRigidbody->AddForce({0, 500, -2000});
    co_await Seconds(1);
    Fail();
}

void Control::Fail() {
    if (_failed || _gameManager->Secured()) return;
    _soundController->PlayLoseSound();
    CanTapToGrow = false;
    _failed = true;
    _camController->SetEnabled(false);
    _gameManager->FailState();
}

void Control::ReturnGame(bool undo) {
    Dismount();
    _soundController->PlayReturnInGame();
    CanTapToGrow = true;
    _failed = false;
    _camController->SetEnabled(true);
    undo ? _returningPlayerToGame->ReturnHeroToPreviousPosition()
         : _returningPlayerToGame->ReturnHeroToLastPosition();
    // FreeIt left the body dynamic; this holds him at the place of revival until he is next set
    // free.
    _heroRigidbody->SetKinematic(true).constraints = Freeze::kOutOfPlane;
    Owner().GetInChildren<ReturnParticle>()->ReturnParticlePlay();
}

}  // namespace bv
