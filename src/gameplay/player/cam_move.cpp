/*
 * Moves the camera after its target, turns it and zooms it. OnFrame eases the rig toward a goal
 * that depends on the look and finish modes, while Zoom runs beside it for good. Finishes shift
 * the head through CameraReplace, one move at a time. CameraFocus supplies a point that trails the
 * hero while he falls with the blade.
 */
#include "gameplay/player/cam_move.h"

#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "gameplay/player/control.h"

namespace bv {
namespace {

void EaseTo(Object& object, const Vec3& localPosition, float factor) {
    object.SetLocalPosition(Lerp(object.LocalPosition(), localPosition, factor));
}

void TurnTo(Object& object, const Quat& localRotation, float factor) {
    object.SetLocalRotation(Lerp(object.LocalRotation(), localRotation, factor));
}

}  // namespace

void CamMove::OnStart() {
    if (const Ref<Object> limit = FindByTag("CameraTarget")) targetX = limit->Position().x;
    _hero = FindByType<Control>();
    _targetCamView = _maxCamView;
    Run(Zoom());
}

void CamMove::OnFrame() {
    const Vec3 target = _target->Position();
    _lookTargetObject->LookAt(target);
    targetY = Lerp(targetY, _hero->FloorY(), 0.01f);

    Vec3 goal(target.x, target.y, 0);
    if (_lookAtHero) {
        const Vec3 look = ToEuler(_lookTargetObject->LocalRotation());
        TurnTo(_camera->Owner(), _finish ? Euler(31, 48, -21) : Euler(look.x, look.y, 0), 0.15f);
    } else {
        TurnTo(_camera->Owner(), {}, 0.05f);
        // Halfway between the smoothed floor and the target: with the floor at 0 and the target at
        // 4, the goal is 2, so jumps move the view half as much.
        goal.y = (targetY + target.y) / 2;
        // The test uses the rig's own position, so it heads for the target until it reaches the
        // limit and is then held there.
        if (targetX != kNoLimit && Owner().Position().x >= targetX) goal.x = targetX;
    }
    Owner().SetPosition(Lerp(Owner().Position(), goal, _speed));
    if (_finish) EaseTo(*_camHead, _finishCameraPoint->LocalPosition(), 0.1f);
}

Routine CamMove::Zoom() {
    while (true) {
        co_await EndOfFrame();
        _camera->focalLength = Lerp(_camera->focalLength, _targetCamView, 0.08f);
        // The target drifts back to the widest setting, which makes a zoom temporary. Cut from 50
        // to 40, it is 40.8 after one pass, while the lens has gone from 50 to 49.2.
        _targetCamView = Lerp(_targetCamView, _maxCamView, 0.08f);
    }
}

void CamMove::ChangeCameraSizewholeCutting(float power, bool perfect) {
    // A change that would reach the minimum is dropped whole. With a minimum of 30, going from 40
    // to 28 is refused, but a perfect cut may do it, as its bound is 27.
    if (_targetCamView - power > (perfect ? 0.9f : 1.f) * _minCamView) _targetCamView -= power;
}

void CamMove::SetFinishPosition() {
    _lookAtHero = _finish = true;
    _target = _sward;
}

void CamMove::SetAbyssCameraPosition2() {
    _lookAtHero = true;
    Replace(_abyssFinishPoint2, 0.01f);
}

void CamMove::Replace(Ref<Object> point, float factor) {
    // Two moves at once would pull the head toward different points.
    _replaceCor.Stop();
    _replaceCor = Run(CameraReplace(point, factor));
}

Routine CamMove::CameraReplace(Ref<Object> point, float factor) {
    while (Distance(_camHead->LocalPosition(), point->LocalPosition()) > 0.9f) {
        co_await NextStep();
        EaseTo(*_camHead, point->LocalPosition(), factor);
    }
    // Easing never quite arrives, so the last 0.9 units are covered in one jump.
    _camHead->SetLocalPosition(point->LocalPosition());
}

void CamMove::Jolt() {
    Camera::Main()->Owner().Get<Animator>()->SetTrigger("Drag");
}

void CameraFocus::OnFrame() {
    const Object &hero = Control::Instance->Owner(), &blade = *Control::Instance->StickParent;
    const bool hinged = hero.IsWithin(blade) && blade.Get<Joint>();
    // With the hero 10 units past the foot the lag is 8, which leaves the focus 2 units from the
    // foot. Once he is off, it shrinks by 7% a frame: 8, 7.44, 6.92.
    _lag = std::max(_lag * 0.93f, hinged ? 0.8f * (hero.Position().x - blade.Position().x) : 0);
    Owner().SetPosition(hero.Position() - kRight * _lag);
}

}  // namespace bv
