/*
 * Catches the hero's blade, carries it to a start point and throws it with a power set by one tap.
 * The trigger freezes the blade and starts the carry, which ends by asking the panel for an aim;
 * the panel answers through AimSet, and that releases the blade and throws it. Catching and
 * throwing change the same switches on the blade, so they must be kept in step. A separate timer
 * pays the nearest score block if the throw has not ended in time.
 */
#include "gameplay/finishes/throwing_finish.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/scene/find.h"
#include "gameplay/finishes/simple_finish.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/player/cam_move.h"
#include "gameplay/player/control.h"
#include "gameplay/player/stick.h"

namespace bv {

void AimPanel::AskForAim() {
    ThrowingFinishAim& panel = *FindOn<ThrowingFinishAim>(AimPanelName);
    panel.ActivePanel();
    panel.SetThrowingFinish(this);
}

void ThrowingFinishAim::ActivePanel() {
    Owner().Get<Animator>()->SetEnabled(true);
}

void ThrowingFinishAim::AimClicked() {
    // The panel serves a single throw: it is destroyed below, and further taps until then are
    // dropped. SetThrowingFinish must have been called before the tap.
    if (std::exchange(_clicked, true)) return;
    Owner().Get<Animator>()->SetEnabled(false);
    _throwingFinish->AimSet(FindPowerKf());
    Destroy(Owner());
}

float ThrowingFinishAim::FindPowerKf() const {
    const float z = ToEuler(_arrowObject->LocalRotation()).z;
    // Angles above 60 are first brought below zero, so that both sides of the middle score alike:
    // 30 gives 1 - 30/60 = 0.5, and 330 becomes -30 and gives 0.5 too. At 0 the power is 1, and at
    // 60 it is 0.
    const float kf = std::abs(1 - std::abs((z > _worstAngle ? z - 360 : z) - _perfectAngle) / _worstAngle);
    return kf <= 1 ? kf : 0;
}

void ThrowingFinish::OnStart() {
    After(5, [this] { _finishStartBlock->SetTag("Untagged"); });
}

void ThrowingFinish::OnTriggerStay(Collider& other) {
    Control& hero = *Control::Instance;
    // Asked again for as long as he stays in the trigger, so a hero who is still growing his blade
    // is caught once that is over.
    if (!HeroArrives(other) || hero._finished || !hero.Owner().Parent() || hero.IsGrowing()) return;
    Owner().Get<BoxCollider>()->SetEnabled(false);
    SecureLevel();
    hero.StopRoutines();
    StopHero();
    Stick& blade = *Stick::Instance;
    blade.DisactiveAnchor();
    // While the rig moves the blade, physics must not. AimSet reverses this switch and the two
    // below.
    blade._forceStatic = true;
    blade._driveInTrigger = false;  // not on the way to the start
    blade.ChangeRigidbodyKinematic(true);
    Run(Carry());
    caught();
}

Routine ThrowingFinish::Carry() {
    Object &blade = Stick::Instance->Owner(), &grip = _rotator->Child(0).Child(0).Child(0);
    // The rig moves before the grip is placed, because the grip hangs from it and would be carried
    // along.
    _rotator->SetPosition(blade.Position());
    grip.SetPosition({Stick::Instance->mid->Position().x, _rotator->Child(0).Position().y, 0});
    blade.SetParent(grip.Child(0));
    _rotator->Get<Animator>()->SetEnabled(true);
    Run(LayInSocket(blade));
    CamMove::Instance->SetSpeed(0.05f);
    CamMove::Instance->SetTarget(_startPoint);
    co_await Seconds(0.2f);

    // Each step closes a tenth of the gap, which never quite becomes zero, so 0.1 is near enough.
    // From 10 units away that takes 44 steps.
    while (Distance(_rotator->Position(), _startPoint->Position()) > 0.1f) {
        _rotator->SetPosition(Lerp(_rotator->Position(), _startPoint->Position(), 0.1f));
        co_await NextStep();
    }
    AskForAim();
    CamMove::Instance->ResetSpeed();
}

/// Flat, with its middle in the socket, so that a long blade starts no farther ahead than it must.
Routine ThrowingFinish::LayInSocket(Ref<Object> blade) {
    constexpr int kSteps = kTicksPerSecond / 2;
    const Ref<Object> grip = blade->Parent()->Parent();
    // Half the length back puts the middle on the socket: a blade of length 8 has its foot at 4
    // behind it.
    const Vec3 foot = -kRight * (Control::Instance->BladeLength() / 2);
    for (int step = 1; step <= kSteps; ++step) {
        co_await NextStep();
        const float factor = Eased(Ease::In, static_cast<float>(step) / kSteps);
        grip->SetLocalPosition(Lerp(grip->LocalPosition(), Vec3(), factor));
        blade->SetLocalPosition(Lerp(blade->LocalPosition(), foot, factor));
        blade->SetLocalRotation(Lerp(blade->LocalRotation(), Euler(0, 0, -90), factor));
    }
}

void ThrowingFinish::AimSet(float kf) {
    Stick& blade = *Stick::Instance;
    blade.Owner().SetParent(nullptr);
    blade._forceStatic = false;
    blade._driveInTrigger = true;
    blade.ChangeRigidbodyKinematic(false);
    // A missed aim of 0 still throws, with a quarter of the full force. The body has to be out of
    // its kinematic state by now, or the force would not move it.
    kf = std::max(kf, kLeastPower);
    blade.Body().angularDrag = 0;
    blade.Body().AddTorque(-Owner().Forward() * (100'000'000 * kf));
    blade.Body().AddForce((kUp * 500'000.f + kRight * 750'000.f) * kf);
    Run(FollowThrow());
    thrown();
}

Routine ThrowingFinish::FollowThrow() {
    constexpr float kFieldOfView = 30;
    CamMove& camera = *CamMove::Instance;
    camera.SetTarget(camera._sward);
    camera.LookAtHero(true);
    camera._camera->focalLength = 12 / std::tan(glm::radians(kFieldOfView / 2));
    // For the first second of the flight the hero's control is not yet switched back on.
    co_await Seconds(1);
    Stick& blade = *Stick::Instance;
    blade._driveInTrigger = blade.CanDriveIn = true;
    Control::Instance->SetEnabled(true);
}

void ThrowingFinishTriggerBox::OnTriggerEnter(Collider& other) {
    if (!other.Owner().Get<Stick>()) return;
    Owner().Get<BoxCollider>()->SetEnabled(false);
    _triggerEvent();
}

Routine ThrowingForceFinish::Timer() {
    co_await Seconds(8);
    // The flag is read just once, so SetFinished has to come before the eight seconds are up.
    // Blocks 1000 or more units away are not considered.
    if (_finished) co_return;
    Ref<SimpleFinish> nearest;
    float least = 1000;
    for (const Ref<SimpleFinish>& block : _simpleFinishes) {
        const float distance = Distance(block->Owner().Position(), Control::Instance->Owner().Position());
        if (distance >= least) continue;
        least = distance;
        nearest = block;
    }
    if (nearest) nearest->ForceFinish();
}

}  // namespace bv
