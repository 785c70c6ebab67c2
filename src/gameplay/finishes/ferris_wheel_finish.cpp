/*
 * Brings the hero to the line, grows his blade to a fixed length and then swaps the touch surface
 * for a panel that waits for one tap. That tap frees the blade and makes the jump. The boxes he
 * may strike break apart and report to the finish, which keeps the first reward and passes it to
 * the game manager after a short delay.
 */
#include "gameplay/finishes/ferris_wheel_finish.h"

#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/cam_move.h"
#include "gameplay/player/control.h"
#include "gameplay/player/stick.h"
#include "gameplay/sound/sound_controller.h"

namespace bv {
namespace {

void SetTumbling(RigidBody& body, const Vec3& torque) {
    // Kinematic is cleared first because a kinematic body would ignore the torque.
    body.SetKinematic(false).AddTorque(torque, ForceMode::Impulse);
}

}  // namespace

void FerrisWheelFinish::OnTriggerEnter(Collider& other) {
    BoxCollider& trigger = *Owner().Get<BoxCollider>();
    if (!HeroArrives(other) || !trigger.Enabled()) return;
    trigger.SetEnabled(false);
    SecureLevel();
    const Ref<SwipeMonoBehaviour> surface = FindOn<SwipeMonoBehaviour>("ControlPanel");
    surface->SetEnabled(false);
    Run(RunToLine(surface->Owner()));
}

Routine FerrisWheelFinish::RunToLine(Ref<Object> controlPanel) {
    Control& control = *Control::Instance;
    Object& hero = control.Owner();
    const Vec3 target(_finishPoint->Position().x, _finishPoint->Position().y + 2, 0);
    control.HandOver();
    hero.Get<RigidBody>()->SetKinematic(true);
    for (int step = 0; step < 40; ++step) {
        // The factor climbs from 0 to 0.39 and applies to the gap that is left, so he starts
        // gently, and after 40 steps well under a hundredth of the way remains.
        hero.SetPosition(Lerp(hero.Position(), target, step * 0.01f));
        co_await NextStep();
    }
    co_await Seconds(0.1f);

    _view->Take();
    control.CanTapToGrow = true;
    // Growth is driven as if the screen were being touched, until the blade is long enough.
    while (control.BladeLength() < kBladeLength) {
        control.TouchScreen();
        co_await NextStep();
    }
    control.StopGrowing();
    // Added after the growing is over, so a tap cannot start the jump from a short blade.
    controlPanel->Add<FerrisWheelControlPanel>();
    ready();
}

void FerrisWheelFinish::SetReward(int reward) {
    if (std::exchange(_rewardChosen, true)) return;
    _additionalFinish->SetActive(false);
    After(0.5f, [reward] { FindOn<GameManager>("GameManager")->FinalState(reward); });
    rewardChosen(reward);
}

void FerrisWheelBox::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other) && !std::exchange(_finished, true) && _ferrisWheelFinish->CanBreakBox()) Break();
}

void FerrisWheelBox::Break() {
    Owner().Get<BoxCollider>()->SetEnabled(false);
    for (int i = 0; i < _diamondsToSpawn; ++i) {
        const Vec3 position = _diamondSpawnPoint->Position() + Random().InBox(Vec3(5));
        SetTumbling(*Instantiate(_diamondPrefab, {.position = position}).Get<RigidBody>(), kForward * 100.f);
    }
    // Parts without a rigid body are still detached; they just do not tumble.
    for (const Ref<Object>& part : _boxParts) {
        if (const Ref<RigidBody> body = part->SetParent(nullptr).Get<RigidBody>())
            SetTumbling(*body, kForward * 100.f);
    }
    _particle->Play();
    _particle2->Play();
    SoundController::Instance->PlayLandingFinishSound();
    CamMove::Jolt();
    _mainAnimator->SetEnabled(false);
    // The reward is settled before the wheel comes down, so the rewards that the other boxes
    // report as they break are ignored.
    _ferrisWheelFinish->SetReward(_boxReward);
    if (_maxBox) BringDownWheel();
}

void FerrisWheelBox::BringDownWheel() {
    // Break has no guard against being repeated, so the list must not lead back to this box.
    for (const Ref<FerrisWheelBox>& box : _allBoxes) box->Break();
    SetTumbling(*_whellParts.at(0), {});
    SetTumbling(*_whellParts.at(1), kRight * 100.f);
    SetTumbling(*_whellParts.at(2), kRight * -100.f);
}

void FerrisWheelControlPanel::OnPointerDown(const PointerEvent&) {
    Stick::Instance->ChangeRigidbodyKinematic(false);
    Control::Instance->FerrisWheelFinishJump();
    // The delay leaves Control enabled while the jump begins.
    Control::Instance->After(0.01f, [] { Control::Instance->SetEnabled(false); });
    FindByType<FerrisWheelFinish>()->jumped();
    Destroy(Ref<Component>(this));
}

}  // namespace bv
