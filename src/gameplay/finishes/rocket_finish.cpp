/*
 * Leads the hero into the rocket, asks for an aim, and turns that aim into an upward impulse.
 * AimSet starts three routines that share the camera holder: one tilts it, one moves it with the
 * hero, and one watches for the top of the flight, releases the holder, opens the parachute and
 * reports the reward. Height triggers passed on the way raise that reward.
 */
#include "gameplay/finishes/rocket_finish.h"

#include "engine/scene/find.h"
#include "gameplay/cutting/collectibles.h"
#include "gameplay/finishes/simple_finish.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/cam_move.h"
#include "gameplay/player/control.h"

namespace bv {
namespace {

/// False once it is within a unit of the point.
bool Approach(Object& object, const Object& point, float factor) {
    // The object moves even when it is already close. From 10 units away with a factor of 0.1, it
    // takes 22 calls to come within one unit.
    object.SetPosition(Lerp(object.Position(), point.Position(), factor));
    return Distance(object.Position(), point.Position()) > 1;
}

}  // namespace

void RocketFinish::OnStart() {
    LevelDiamonds::Reset();
    _hero = Control::Instance->Owner();
    _camHolder = CamMove::Instance->Owner();
}

void RocketFinish::OnTriggerEnter(Collider& other) {
    if (!HeroArrives(other) || std::exchange(_finished, true)) return;
    SecureLevel();
    Control::Instance->HandOver();
    StopHero();
    _startFire->Play();
    Run(WalkIn());
    Run(Turn());
    boarding();
}

Routine RocketFinish::WalkIn() {
    while (Approach(*_hero, *_heroStartPoint, 0.09f)) co_await NextStep();
    // A dial that came up while the camera was still on its way would sweep across the rocket.
    while (Approach(*_hero, *_heroStartPoint2, 0.1f) || !_view->Settled()) co_await NextStep();
    AskForAim();
    // Keeps drawing him to the seat while the player aims.
    while (!_launched) {
        Approach(*_hero, *_heroStartPoint2, 0.1f);
        co_await NextStep();
    }
}

Routine RocketFinish::Turn() {
    while (!Near(_hero->Rotation(), _heroStartPoint->Rotation())) {
        _hero->SetRotation(Lerp(_hero->Rotation(), _heroStartPoint->Rotation(), 0.1f));
        co_await NextStep();
    }
}

void RocketFinish::AimSet(float kf) {
    // Ends the holding loop in WalkIn, which would otherwise pull him back to the seat after the
    // launch.
    _launched = true;
    _littleExplosion->Owner().SetParent(_hero).SetLocalPosition({});
    _bigExplosion->Play();
    _littleExplosion->Play();
    // An aim of 0.25 is lifted to 0.4 and gives an impulse of 40, while 0.9 gives 90. The body
    // must stop being kinematic first, or the impulse is lost.
    _hero->Get<RigidBody>()->SetKinematic(false).AddForce(kUp * (100 * std::max(kf, kLeastPower)),
                                                          ForceMode::Impulse);
    Run(TiltCamera());
    Run(RideAlong());
    Run(TopOfFlight());
    CamMove::Jolt();
    launched();
}

void RocketFinish::SetReward(int reward) {
    if (reward > _reward) rewardRaised(_reward = reward);
}

Routine RocketFinish::TiltCamera() {
    const Quat down = Euler(35, 0, 0);
    while (!Near(_camHolder->LocalRotation(), down)) {
        _camHolder->SetLocalRotation(Lerp(_camHolder->LocalRotation(), down, 0.02f));
        co_await NextStep();
    }
}

Routine RocketFinish::RideAlong() {
    co_await Seconds(0.2f);
    CamMove::Instance->LookAtHero(true);
    CamMove::Instance->SetEnabled(false);
    _camHolder->SetParent(_hero);
    _rocket->SetActive(false);
    // At the top the holder is let go, and the same local position would be one near the level's start.
    for (int step = 0; step < 200 && !_reusltFinded; ++step) {
        // The factor grows from 0 towards 1 over 200 steps, so the camera leaves its place softly
        // and still arrives.
        _camHolder->SetLocalPosition(Lerp(_camHolder->LocalPosition(), _finishCameraPosition, step * 0.005f));
        co_await NextStep();
    }
}

Routine RocketFinish::TopOfFlight() {
    // A speed of exactly zero does not count as the top, so he is not taken to be falling before
    // the impulse has acted.
    const Ref<RigidBody> body = _hero->Get<RigidBody>();
    while (body->Velocity().y >= 0) co_await NextStep();
    // There is no wait between this and the release of the holder, so RideAlong sees the flag
    // before it could move the freed holder.
    _reusltFinded = true;
    _littleExplosion->Stop();
    _camHolder->SetParent(nullptr);
    co_await Seconds(1);
    _parachute->SetParent(_hero).SetLocalPosition({}).SetActive(true);
    body->drag = 5;
    co_await Seconds(0.3f);
    // Read 1.3 seconds after the top, so heights passed until then still count.
    FindOn<GameManager>("GameManager")->FinalState(_reward);
}

void RocketFinishDistaceTrigger::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other) || std::exchange(_passed, true)) return;
    // The first particles decide whether the height pays; the second are optional.
    if (_parts1) {
        _parts1->Play();
        if (_parts2) _parts2->Play();
        _rocketFinish->SetReward(_reward);
    } else {
        Owner().Get<MeshRenderer>()->material = _finishMat;
    }
    // Removes the component and leaves the object, so a lit lamp stays in view.
    Destroy(Ref<Component>(this));
}

}  // namespace bv
