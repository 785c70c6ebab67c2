/*
 * Runs the enemies and the things that kill them. While alive, an enemy is moved by its animator
 * and its limbs are kinematic; Kill hands the limbs over to physics, then calls an AfterKillAction
 * if the same object has one. A "Sphere" or an anvil leads to Kill, which takes effect once. The
 * rolling balls are started together by their controller.
 */
#include "gameplay/obstacles/enemies.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "gameplay/obstacles/mechanisms.h"

namespace bv {

void EnemyKill::OnWake() {
    for (const Ref<RigidBody>& limb : _rigidbodies) limb->SetKinematic(true);
    Run(BeginPosing());
}

Routine EnemyKill::BeginPosing() {
    // Waits 0 or 1 second, so that enemies which wake together need not pose in step.
    co_await Seconds(static_cast<float>(Random().Range(0, 2)));
    Owner().Get<Animator>()->SetInteger(Number, 0);
}

void EnemyKill::ChangeNumber() {
    // Redraws until the pose differs from the last one, so kPoses must be at least 2 or the loop
    // would never end.
    const int previous = _lastNumber;
    while (_lastNumber == previous) _lastNumber = Random().Range(0, kPoses);
    Owner().Get<Animator>()->SetInteger(Number, _lastNumber);
}

void EnemyKill::OnTriggerEnter(Collider& other) {
    if (other.Owner().Name() == "Sphere") Kill();
}

void EnemyKill::Kill() {
    if (std::exchange(_killed, true)) return;
    // This has to come before the push, because an impulse does not move a kinematic body.
    for (const Ref<RigidBody>& limb : _rigidbodies) limb->SetKinematic(false);
    Owner().Get<Animator>()->SetEnabled(false);
    for (const int struck : {7, 8}) _rigidbodies.at(struck)->AddForce(-kForward * 10.f, ForceMode::Impulse);
    if (const Ref<AfterKillAction> action = Owner().Get<AfterKillAction>()) action->AfterKill();
}

void BoomAfterKill::AfterKill() {
    Owner().GetInChildren<ParticleSystem>()->Play();
    Owner().GetInChildren<MeshRenderer>()->SetEnabled(false);
    Owner().FindChild("metarig_enemy")->SetActive(false);
    // The object outlives the kill by a second, as the particles below it would vanish with it.
    Destroy(Owner(), 1);
}

void AnvilFall::OnTriggerEnter(Collider& other) {
    const Ref<EnemyKill> enemy = other.Owner().Get<EnemyKill>();
    if (!enemy) return;
    enemy->Kill();
    PlayObstacleSound(ObstacleSound::CannonShot);
}

void AnvilFall::OnCollisionEnter(const Collision& collision) {
    if (collision.other.Tag() == "Ground" && std::exchange(_firstFall, false))
        PlayObstacleSound(ObstacleSound::FallAnvil);
}

void SharKiller::SetForce() {
    _isForce = true;
    Owner().Get<RigidBody>()->AddForce(-kForward * 40.f, ForceMode::Acceleration);
}

void SharKiller::OnFrame() {
    // The first SetForce call raises the flag, and from then on each frame pushes the ball again.
    if (_isForce) SetForce();
}

void SharKiller::OnTriggerEnter(Collider& other) {
    if (other.Tag() == "Fail") Destroy(Owner());
}

void SharKillerController::SetForce() {
    for (const Ref<SharKiller>& killer : sharKillers) killer->SetForce();
    ObstacleSounds().PlaySound(static_cast<int>(ObstacleSound::CauldronDown), 1, 1);
}

}  // namespace bv
