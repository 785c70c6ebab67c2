#pragma once

#include "engine/render/camera.h"

namespace bv {

class Control;

/// Follows the hero along the level. Its object carries the head, which finishes move, and the head the camera.
class CamMove final : public Component {
public:
    static constexpr float BasicSpeed = 0.38f;
    static constexpr float kNoLimit = -1000;
    static inline Ref<CamMove> Instance;

    Ref<Object> _target, _sward;
    float _maxCamView = 50, _minCamView = 0;  // focal lengths
    Ref<Camera> _camera;
    Ref<Object> _camHead, _lookTargetObject;
    Ref<Object> _finishCameraPoint, _abyssFinishPoint, _abyssFinishPoint2, _drumFinishPoint;  // places for the head

    Ref<Object> Target() const { return _target; }
    void SetTarget(Ref<Object> target) { _target = target; }
    /// The camera goes no farther along the level.
    float TargetX() const { return targetX; }
    void SetTargetX(float limit) { targetX = limit; }

    void LookAtHero(bool look) { _lookAtHero = look; }
    void SetFinishPosition();
    void ChangeCameraSizewholeCutting(float power, bool perfect);
    void SetSpeed(float speed) { _speed = speed; }
    void ResetSpeed() { _speed = BasicSpeed; }
    void SetAbyssCameraPosition() { Replace(_abyssFinishPoint, 0.03f); }
    void SetAbyssCameraPosition2();
    void SetDrumCameraPosition() { Replace(_drumFinishPoint, 0.03f); }

    /// Shakes the main camera, for an impact.
    static void Jolt();

private:
    void OnWake() override { Instance = this; }
    void OnStart() override;
    void OnFrame() override;
    Routine Zoom();
    void Replace(Ref<Object> point, float factor);
    Routine CameraReplace(Ref<Object> point, float factor);

    Ref<Control> _hero;
    RoutineHandle _replaceCor;
    float _speed = BasicSpeed, _targetCamView = 0;
    float targetY = 0;  // the floor's height, smoothed
    float targetX = kNoLimit;
    bool _lookAtHero = false, _finish = false;
};

/// What the camera follows in play: the hero, except that it stays near the foot of a falling blade, so that the
/// whole cut is seen, and catches up with him afterwards.
class CameraFocus final : public Component {
    void OnFrame() override;

    float _lag = 0;
};

}  // namespace bv
