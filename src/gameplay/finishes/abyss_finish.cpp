/*
 * Runs the fall down a shaft that ends a level. One trigger moves the camera to its first
 * position, the next stops the blade and moves the camera on, and rings add their awards to a
 * running total. Finished() hands that total to the game manager after a short wait.
 */
#include "gameplay/finishes/abyss_finish.h"

#include "engine/scene/find.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/cam_move.h"
#include "gameplay/player/control.h"
#include "gameplay/player/stick.h"
#include "gameplay/sound/sound_controller.h"

namespace bv {

void AbyssFinish::OnStart() {
    After(1, [this] { HideSceneryNear(Owner().Position()); });
}

void AbyssFinish::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other) || std::exchange(_isCamPosReady, true)) return;
    if (const Ref<Object> failZone = FindByTag("Fail")) failZone->SetActive(false);
    CamMove::Instance->SetAbyssCameraPosition();
}

void AbyssFinish::AddAward(int count) {
    _award += count;
    // Sends the sum, not the step: rings of 5 and 10 announce 5 and then 15.
    awarded(_award);
}

Routine AbyssFinish::Finish() {
    co_await Seconds(0.5f);
    FindOn<GameManager>("GameManager")->FinalState(_award);
}

void AbyssFinishTrigger::OnTriggerEnter(Collider& other) {
    // It is destroyed only at the end of the frame, and the hero has more than one collider.
    if (!IsPlayer(other) || std::exchange(_entered, true)) return;
    Stick& blade = *Stick::Instance;
    // These three steps cover the component itself, its running routines and the physics, so that
    // none of them keeps moving the blade.
    blade.SetEnabled(false);
    blade.StopRoutines();
    blade.ChangeRigidbodyKinematic(true);
    CamMove::Instance->SetAbyssCameraPosition2();
    entered();
    Destroy(Ref<Component>(this));
}

void CircleController::OnTriggerEnter(Collider& other) {
    // The trigger's enabled state serves as the once-only flag, so a second collider of the hero
    // adds nothing.
    if (!IsPlayer(other) || !_selfTrigger->Enabled()) return;
    _selfTrigger->SetEnabled(false);
    SoundController::Instance->PlayKeySound();
    _particle->Play();
    CamMove::Jolt();
    _abyssFinish->AddAward(_award);
    _circle->SetActive(false);
}

}  // namespace bv
