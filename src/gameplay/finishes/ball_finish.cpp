/*
 * Carries a thrown ball through its flight points, lets the camera ease after it, and ends the
 * level when a tagged ball enters a circle. The circle sets the finished flag, which stops the
 * chase in OnFrame, and then runs two routines side by side: one reports the award after a second,
 * the other draws the main camera back.
 */
#include "gameplay/finishes/ball_finish.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/find.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/cam_move.h"

namespace bv {
namespace {

constexpr Vec3 kGravity{0, -80, 0};
constexpr Vec3 kPulledBack{0, 0, -20};

}  // namespace

Routine BallFlight::Fly() {
    // The flight points are in the root's space and are compared with local positions, so the ball
    // must hang directly under the root first. Kinematic keeps physics from pulling it off the
    // path.
    _ball->SetParent(_ball->Root()).Get<RigidBody>()->SetKinematic(true);
    // With 12 points the ball heads for 0, 5 and 10, so the path ends at 10 and not at the last
    // point.
    for (std::size_t i = 0; i < _flightPoints.size(); i += PointStride) {
        while (Distance(_ball->LocalPosition(), _flightPoints[i]) > 0.1f) {
            _ball->SetLocalPosition(MoveTowards(_ball->LocalPosition(), _flightPoints[i], LongestStep));
            co_await NextStep();
        }
    }
}

void GoversFinish::OnStart() {
    Physics().gravity = kGravity;
    HideSceneryNear(_circleStand->Position());
}

void GoversFinish::SetNewCameraCondition(Ref<Object> ball) {
    _cameraObj = CamMove::Instance->Owner();
    _target = ball;
    CamMove::Instance->SetEnabled(false);
}

void GoversFinish::OnFrame() {
    if (_cameraObj && !_finished) _cameraObj->SetPosition(Lerp(_cameraObj->Position(), _target->Position(), 0.1f));
}

void CircleFinish::OnTriggerEnter(Collider& other) {
    if (other.Tag() != "GoverBall") return;
    _finishParticle->Play();
    Owner().Get<Animator>()->SetEnabled(true);
    _goversFinish->SetFinished(true);
    CamMove::Jolt();
    Run(Finish());
    Run(PullCameraBack(Camera::Main()->Owner()));
}

Routine CircleFinish::Finish() {
    co_await Seconds(1);
    Physics().gravity = kGravity;
    FindOn<GameManager>("GameManager")->FinalState(_award);
}

Routine CircleFinish::PullCameraBack(Ref<Object> camera) {
    co_await Seconds(0.5f);
    camera->Get<Animator>()->SetEnabled(false);
    while (!Near(camera->LocalPosition(), kPulledBack)) {
        camera->SetLocalPosition(Lerp(camera->LocalPosition(), kPulledBack, 0.05f));
        co_await NextStep();
    }
}

}  // namespace bv
