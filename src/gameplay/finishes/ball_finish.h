#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/particles.h"

namespace bv {

/// Carries the ball along a path.
class BallFlight final : public Component {
public:
    static constexpr std::size_t PointStride = 5;  // it passes over the points between
    static constexpr float LongestStep = 3;

    Ref<Object> _ball;
    std::vector<Vec3> _flightPoints;  // in the space of the root that the ball is under

    void ThrowBall() { Run(Fly()); }
    void ThrowBallWithoutPhysics() { ThrowBall(); }

private:
    Routine Fly();
};

/// Clears the view of the circles, and has the camera chase the ball until it is in one.
class GoversFinish final : public Component {
public:
    Ref<Object> _circleStand;

    bool Finished() const { return _finished; }
    void SetFinished(bool finished) { _finished = finished; }
    void SetNewCameraCondition(Ref<Object> ball);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Object> _cameraObj, _target;
    bool _finished = false;
};

/// A circle that ends the level on its reward when the ball drops into it.
class CircleFinish final : public Component {
public:
    Ref<GoversFinish> _goversFinish;
    int _award = 0;
    Ref<ParticleSystem> _finishParticle;

private:
    void OnTriggerEnter(Collider& other) override;
    Routine Finish();
    static Routine PullCameraBack(Ref<Object> camera);
};

}  // namespace bv
