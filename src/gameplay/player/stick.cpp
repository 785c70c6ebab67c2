/*
 * Governs the blade as a physical body once it is released: it tips on its hinge, sticks in the
 * ground, breaks on obstacles or is spun into the air. OnStep watches the angle and arms the
 * driving in; ground met while CanDriveIn is set then makes the body kinematic, which holds it
 * fast. Breaking with the far end ahead and spinning both arm it anew, so that it can stick again.
 * Control shares this state and clears CanDriveIn when it grows or parks the blade.
 */
#include "gameplay/player/stick.h"

#include "engine/physics/physics_world.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "engine/scene/prefab.h"
#include "gameplay/cutting/collectibles.h"
#include "gameplay/player/blade_builder.h"
#include "gameplay/player/cam_move.h"
#include "gameplay/player/control.h"
#include "gameplay/sound/asmr_controller.h"
#include "gameplay/sound/sound_controller.h"
#include "progression/missions/missions_container.h"
#include "screens/result/screen_note.h"
#include "services/config/morvenex_config.h"

namespace bv {
namespace {

constexpr float kBreakPastContact = 2;
constexpr float kShortestStub = 1;

}  // namespace

void Stick::OnEnable() {
    _rig = Owner().Get<RigidBody>();
    _driveInCollider = Owner().Get<BoxCollider>();
    _cameraMove = FindOn<CamMove>("CameraHolder");
    _aSMRController = FindOn<ASMRController>("ASMRController");
    _soundController = FindOn<SoundController>("SoundController");
}

void Stick::OnStart() {
    _morvenexConfig = MorvenexRemoteConfigFactory::Create();
}

void Stick::SetLength(float length) {
    end->SetLocalPosition({0, length, 0});
    mid->SetLocalPosition({0, length / 2, 0}).SetLocalScale({0.8f, length, 0.2f});
}

void Stick::DisactiveAnchor() {
    DestroyNow(Owner().Get<Joint>());
}

void Stick::OnStep() {
    // A z of 270 becomes -90, lying flat ahead, which is in range but does not arm; 230 becomes
    // -130 and does. Upright, 0 becomes -360 and is left alone.
    const float angle = ToEuler(Owner().Rotation()).z - 360;
    if (angle <= LowerAngleThreshold || angle >= UpperAngleThreshold) return;
    if (end->Position().y <= Owner().Position().y) DisactiveAnchor();
    // Armed afresh on each step in this range, so the waits in SetCanDriveIn count from the last
    // such step.
    if (angle < DriveInAngle) ArmDriveIn();
}

void Stick::ArmDriveIn() {
    _driveInCor.Stop();
    _driveInCor = Run(SetCanDriveIn());
}

Routine Stick::SetCanDriveIn() {
    _driveInCollider->SetEnabled(false);
    CanDriveIn = true;
    co_await Seconds(0.4f);
    _driveInCollider->SetEnabled(true);
    co_await Seconds(0.3f);
    // Set again 0.7 seconds after arming, so clearing the flag does not last while this routine
    // runs. Stop the routine first, as Control::FreeIt does.
    CanDriveIn = true;
}

void Stick::StopDriveInCoroutine() {
    _driveInCor.Stop();
    // The routine may have been stopped during its first 0.4 seconds, when it keeps the collider
    // off.
    _driveInCollider->SetEnabled(true);
}

void Stick::OnTriggerEnter(Collider& other) {
    // A copy, since picking up a crystal retags it. NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::string tag = other.Tag();
    Diamond::PickUpIfCrystal(other);
    if (CanDriveIn && (tag == "Ground" || tag == "FinishGround")) {
        DriveIn();
    } else if (tag == "Ground" && !_forceStatic && !Hero->IsGrowing()) {
        // Goes straight to the body, past the check in ChangeRigidbodyKinematic, which is why
        // _forceStatic is tested above.
        _rig->SetKinematic(false);
    }
    if (CanDriveIn && tag == "Danger") DisactiveAnchor();
}

void Stick::DriveIn() {
    if (!std::exchange(_driveInTrigger, false)) return;
    _soundController->PlayDriveInSound();
    _rig->SetKinematic(true);
    _DriveInParticle->Owner().SetPosition(Owner().Position());
    _DriveInParticle->Play();
    CamMove::Jolt();
    if (HeroOnTheGround()) return;
    if (const Ref<ScreenNote> note = ScreenNote::Shown(); note && _needSmileNote) note->SetStabbedNote();
    MissionsContainerMono::Report(DailyMissionsEvent::StuckKnife);
}

bool Stick::HeroOnTheGround() const {
    return Physics().Raycast(Hero->Owner().Position() - kForward * 5.f, -kUp, 7.3f).has_value();
}

void Stick::OnCollisionStay(const Collision& collision) {
    const bool danger = collision.other.Tag() == "Danger";
    if (!danger && collision.other.Tag() != "PowerObstacle") return;
    for (const Vec3& point : collision.points) {
        // In the world's frame, like the contact: a deck that the blade touches carries it as its child.
        const float foot = Owner().Position().x, tip = end->Position().x;
        // Danger breaks the blade whichever way it points, a power obstacle only when the far end
        // lies behind the foot. The ends are read for each point because a break moves the foot.
        if ((danger && foot < point.x && point.x < tip) || (tip < point.x && point.x < foot)) Break(point, danger);
    }
}

void Stick::Break(const Vec3& contact, bool onDanger) {
    // An earlier contact of the same step may have left nothing there to break, and a break never passes the hero.
    const float length = end->LocalPosition().y, along = Owner().ToLocal(contact).y;
    // With a length of 20, a contact at 7 takes off 9 and leaves 11; one at 18.5 would take 20.5,
    // so it is held to 19 and leaves 1.
    const float lost = std::min(along + kBreakPastContact, length - kShortestStub);
    if (along < 0 || lost <= 0) return;

    DisactiveAnchor();
    const Vec3 breakPoint = localTouch->SetLocalPosition({0, lost, 0}).Position();
    // Cut before SetLength, as the piece is cloned from the blade's present body. Moving the foot
    // up by the lost length and shortening by the same amount then keeps the far end, and the hero
    // on it, in place.
    Object& piece = CutOff(lost);
    Owner().SetPosition(breakPoint);
    SetLength(length - lost);
    _bladeBuilder->ClearAll();
    _bladeBuilder->UpdateBladeSize(true, false);
    _soundController->BreakSound();

    if (end->Position().x > Owner().Position().x) {
        _driveInTrigger = _needSmileNote = true;
        _rig->SetKinematic(true).SetKinematic(false).angularDrag = 0;
        if (onDanger) {
            _rig->AddTorque(-kForward * 10'000'000.f);
            _rig->AddForce(kRight * 140'000.f);
        }
        ArmDriveIn();
    }
    Hero->DestroyStickBlade(piece);
}

/// Makes a loose body of that much of the blade from its foot.
Object& Stick::CutOff(float length) {
    Object& piece = Clone(*mid, {.parent = Owner()});
    piece.SetLocalPosition({0, length / 2, 0})
        .SetLocalScale({mid->LocalScale().x, std::max(length, 1.f), mid->LocalScale().z});
    piece.SetParent(nullptr).SetLayer(Layers::kLooseBlade).SetTag("GarbageBlade").Add<RigidBody>();

    Object& visual = Clone(_bladeBuilder->Owner()).SetLocalScale(Owner().LocalScale());
    BladeBuilder& builder = *visual.Get<BladeBuilder>();
    builder.ClearAll();
    if (std::abs(piece.LocalScale().y - mid->LocalScale().y) > 1) {
        builder._bladeTransform = piece;
        builder.UpdateBladeSize(true, false);
    }
    visual.SetParent(piece);
    return piece;
}

void Stick::SetSpinForce(float force) {
    if (_rig->drag != 0) return;
    DisactiveAnchor();
    _needSmileNote = false;
    // Drops the present motion, so the jump does not depend on how fast the blade was falling.
    _rig->SetVelocity({});
    _rig->AddTorque(-Owner().Forward() * (1'000'000 * force));
    _rig->AddForce((kUp + kRight) * (10'000 * force));
    _driveInTrigger = true;
    ArmDriveIn();
}

void Stick::SetDrag() {
    // A cut that follows within 0.1 seconds would otherwise have its braking ended by the timer of
    // the one before.
    _resetDrag.Stop();
    if (CanDriveIn) {
        _rig->angularDrag = 0;
        _cameraMove->ChangeCameraSizewholeCutting(1, true);
        _aSMRController->StopContinuousHaptic();
        _aSMRController->PlayHaptic();
    } else {
        _rig->angularDrag = _morvenexConfig->SlicingAngularDrag();
        _resetDrag = Run(ResetDrag());
        _cameraMove->ChangeCameraSizewholeCutting(0.2f, false);
        _aSMRController->PlayContinuousHaptic();
    }
    _cameraMove->ChangeCameraSizewholeCutting(0.2f, false);
    _aSMRController->PlayCutSound();
}

Routine Stick::ResetDrag() {
    co_await Seconds(0.1f);
    _rig->angularDrag = 0.5f;
    _aSMRController->StopContinuousHaptic();
}

}  // namespace bv
