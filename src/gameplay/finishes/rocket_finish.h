#pragma once

#include "engine/render/particles.h"
#include "gameplay/finishes/throwing_finish.h"

namespace bv {

class FinishView;

/// On a trigger. It leads the hero into a rocket, which goes as high as he aims well.
class RocketFinish final : public Component, public AimPanel {
public:
    static constexpr float kLeastPower = 0.4f;

    Vec3 _finishCameraPosition{2.3f, -12.5f, 3.3f};  // of the camera's holder, from the hero in flight
    Ref<Object> _parachute, _rocket;
    Ref<Object> _heroStartPoint, _heroStartPoint2;  // the way in, and the seat
    Ref<ParticleSystem> _startFire, _littleExplosion, _bigExplosion;
    Ref<FinishView> _view;  // which boarding takes; the aim is asked for once the camera has come to it
    Event<> boarding, launched;
    Event<int> rewardRaised;

    void AimSet(float kf) override;
    /// It only ever rises.
    void SetReward(int reward);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    Routine WalkIn();
    Routine Turn();
    Routine TiltCamera();
    Routine RideAlong();
    Routine TopOfFlight();

    Ref<Object> _hero, _camHolder;
    bool _finished = false, _launched = false, _reusltFinded = false;
    int _reward = 0;
};

/// A height that the rocket may pass: one that pays if it has particles, else a lamp that lights up.
class RocketFinishDistaceTrigger final : public Component {
public:
    Ref<ParticleSystem> _parts1, _parts2;
    MaterialRef _finishMat;
    int _reward = 0;
    Ref<RocketFinish> _rocketFinish;

private:
    void OnTriggerEnter(Collider& other) override;

    bool _passed = false;
};

}  // namespace bv
