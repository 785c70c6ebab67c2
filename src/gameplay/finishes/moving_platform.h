#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/scene/prefab.h"

namespace bv {

class FinishView;

/// A fountain of crystals, which the camera then turns to.
class FinishDiamonds final : public Component {
public:
    int _diamondObjectCount = 0;
    Prefab _diamondPref;
    Ref<Object> _initPoint;
    Ref<ParticleSystem> _openParticle;

    void IntDiamonds() { Run(Spout()); }

private:
    Routine Spout();
};

/// The water that ends the level, on the greatest reward of the platforms that the hero has landed on.
class MovingPlatform final : public Component {
public:
    int _currentReward = 200;
    bool _sendingAward = false;  // something else ends the level
    Ref<ParticleSystem> _waterParticle;
    Ref<FinishDiamonds> _diamonds;
    Ref<Animator> _chestAnimator;
    Ref<TextMesh> _currentRewardText;
    Event<> raised, reached;

    /// Never lowers it.
    void SetReward(int reward);

private:
    void OnTriggerEnter(Collider& other) override;
    Routine Finish();

    bool _finished = false;
};

/// A platform that slides along its x axis until it is landed on. Then it moves to the middle, sinks and lengthens.
class MovingPlatformParts final : public Component {
public:
    static constexpr float SunkHeight = -8;

    bool _allowStickCollision = false;  // a blade at rest counts as well as the hero
    Vec3 _finishScale{1};
    Ref<Object> _blockObj;
    int _reward = 0;
    Ref<MovingPlatform> _movingPlatformFiniah;
    Event<> landedOn;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    Routine Sink();

    bool _finished = false;
};

/// Stops the platforms when the hero has fallen between them.
class MovingPlatformDeadZone final : public Component {
public:
    std::vector<Ref<Animator>> _partsAnimators;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Draws the camera back, so that all the platforms are seen.
class MovingPlatformsFinishTrigger final : public Component {
public:
    Ref<FinishView> _view;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace bv
