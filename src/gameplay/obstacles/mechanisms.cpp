/*
 * Connects buttons and gears to the machines they start, and plays obstacle sounds through the one
 * controller tagged "SoundController". A pressed button calls the ElevatorCalling on its parent,
 * which triggers the animators.
 */
#include "gameplay/obstacles/mechanisms.h"

#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "gameplay/player/control.h"

namespace bv {

InteractiveObstacleSound& ObstacleSounds() {
    return *FindOnTagged<InteractiveObstacleSound>("SoundController");
}

void PlayObstacleSound(ObstacleSound sound) {
    ObstacleSounds().PlaySound(static_cast<int>(sound), 0.5f);
}

void ElevatorCalling::CallElevator() {
    // The search starts one level up, so animators beside this object are reached as well.
    for (const Ref<Animator>& animator : Owner().Parent()->GetAllInChildren<Animator>())
        animator->SetTrigger("Call");
    PlayObstacleSound(ObstacleSound::Elevator);
    PlayObstacleSound(ObstacleSound::ButtonPush);
}

void PressedButton::OnCollisionEnter(const Collision& collision) {
    if (IsPlayer(collision.other) && std::exchange(_firstPress, false))
        Owner().Parent()->Get<ElevatorCalling>()->CallElevator();
}

void Screw::Fall() {
    // The way is open as soon as the fall begins, not when its animation ends.
    for (const Ref<BoxCollider>& collider : boxColliders) collider->SetEnabled(false);
    Owner().Get<Animator>()->SetTrigger("Fall");
}

}  // namespace bv
