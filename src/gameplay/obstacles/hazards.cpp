/*
 * Handles what happens when the hero meets a press, a carrier, a power obstacle or an unsafe
 * stretch. The carrier has the longest path: its trigger takes control from him and hangs him on
 * "DotMove", Carry draws him closer, and FinishMove undoes this when the animation ends. The
 * stretch instead watches the stored revival position on each frame.
 */
#include "gameplay/obstacles/hazards.h"

#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "gameplay/player/control.h"
#include "gameplay/player/hero_parts.h"

namespace bv {
namespace {

constexpr Vec3 kOutOfSight{100, 100, 100};
constexpr float kHoldingDistance = 1, kPullPerStep = 0.005f;

}  // namespace

void PressKilling::OnTriggerEnter(Collider& other) {
    const Ref<Control> hero = HeroOf(other);
    if (!hero) return;
    Object& press = *Owner().Parent();
    press.Get<Animator>()->SetTrigger("Off");
    hero->Fail();
    ParticleSystem& particles = *press.GetInChildren<ParticleSystem>();
    // The particles are placed while the hero is still under the press; afterwards he is moved out
    // of sight.
    particles.Owner().SetPosition(hero->Owner().Position());
    particles.Play();
    hero->Dismount();
    hero->Owner().SetPosition(kOutOfSight);
}

void FlyPlayer::OnTriggerEnter(Collider& other) {
    // The hero has two colliders, and is taken once.
    if (_control || !HeroOf(other)) return;
    _control = HeroOf(other);
    _control->Dismount();
    _control->SetEnabled(false);
    // Kinematic, he follows his new parent instead of falling away from it.
    _control->Owner().SetParent(Owner().FindChild("DotMove")).Get<RigidBody>()->SetKinematic(true);
    _carry = Run(Carry());
}

Routine FlyPlayer::Carry() {
    Owner().Get<Animator>()->SetTrigger("Start");
    Object& hero = _control->Owner();
    const Ref<Object> grip = hero.Parent();
    // The pull ends within 1 unit of the grip. From 2 units away, with 0.005 a step, that takes
    // about 200 steps.
    while (Distance(hero.Position(), grip->Position()) > kHoldingDistance && !_isTriger) {
        hero.SetPosition(MoveTowards(hero.Position(), grip->Position(), kPullPerStep));
        co_await NextStep();
    }
}

void FlyPlayer::FinishMove() {
    // Stopped first, or the pull toward the grip could go on after he is let go.
    _carry.Stop();
    _isTriger = true;
    _control->Owner().SetParent(nullptr).Get<RigidBody>()->SetKinematic(false);
    Owner().Get<BoxCollider>()->SetEnabled(false);
    _control->SetEnabled(true);
}

void PowerObstacleMono::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) _animator->SetInteger(ParameterName, 1);
}

void KillDeadZone::KillDeadthZone() {
    if (const Ref<Object> zone = FindByTag("Fail")) zone->SetTag("Untagged");
}

void UnsafeStretch::OnFrame() {
    ReturningPlayerToGame& returning = *Control::Instance->Owner().Get<ReturningPlayerToGame>();
    const float along = returning.LastPosition().x - Owner().Position().x;
    // Both ends are excluded: with this object at x = 100 and a length of 20, a position at 110 is
    // moved to the refuge, while 100 and 120 stay.
    if (along > 0 && along < length) returning.SetLastPosition(refuge->Position());
}

}  // namespace bv
