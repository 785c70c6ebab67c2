/*
 * Leads the hero through a last throw in stages. The trigger starts RunUp, which brings him to the
 * mark and allows growing; FinalHeighDone ends that and shows the aim widget; its tap sends a
 * force to AimTaskDone, which frees the blade.
 */
#include "gameplay/finishes/aimed_run_up.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/player/cam_move.h"
#include "gameplay/player/control.h"
#include "gameplay/player/stick.h"

namespace bv {

void FinalAimTask::FinalTap() {
    // The marker is stopped before Force() reads its place: at -50 with a reach of 200 it gives
    // 100 - 25 = 75.
    Owner().Get<Animator>()->SetSpeed(0);
    FindByType<FinishStart>()->AimTaskDone(Force());
}

void FinishStart::OnTriggerEnter(Collider& other) {
    if (!HeroArrives(other) || std::exchange(Finished, true)) return;
    SecureLevel();
    FinishBlock->SetActive(false);
    Run(RunUp());
    Control::Instance->_finishGrowing = true;
}

Routine FinishStart::RunUp() {
    constexpr int kMostSteps = 50;
    Object& hero = Control::Instance->Owner();
    Control::Instance->HandOver();
    co_await Seconds(0.5f);

    hero.Get<RigidBody>()->SetKinematic(true);
    const Vec3 mark = FinishPoint->Position();
    // Each step covers a tenth of what is left, so 10 units take 29 steps to come within 0.5.
    // After 49 steps the loop gives up, and the line below it closes the rest.
    for (int step = 1; step < kMostSteps && Distance(hero.Position(), mark) > 0.5f; ++step) {
        hero.SetPosition(Lerp(hero.Position(), mark, 0.1f)).SetRotation(Lerp(hero.Rotation(), Quat(), 0.1f));
        co_await NextStep();
    }
    hero.SetPosition(mark).SetRotation({});
    Control::Instance->CanTapToGrow = true;
    onMark();
}

void FinishStart::FinalHeighDone() {
    _finalAimTask->Owner().SetActive(true);
    Control::Instance->CanTapToGrow = false;
    grown();
}

void FinishStart::AimTaskDone(float force) {
    Log::Info("Run-up force: {}", force);
    _finalAimTask->Owner().SetActive(false);
    // Comes before the spin, since a kinematic body does not respond to forces.
    Stick::Instance->ChangeRigidbodyKinematic(false);
    Stick::Instance->SetSpinForce(std::max(force, kLeastForce));
    CamMove::Instance->SetFinishPosition();
    Control::Instance->SetEnabled(false);
    thrown();
}

}  // namespace bv
