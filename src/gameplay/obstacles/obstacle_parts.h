#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "gameplay/cutting/cube_groups.h"

// Small components that blocks combine with their obstacles.
namespace bv {

/// Holds an obstacle still for a moment, so that its neighbours run out of step with it.
class ObstacleActiveTimer final : public Component {
public:
    float _timer = 0;  // seconds
    float _speed = 1;
    Ref<Animator> _animator;

private:
    void OnStart() override;
    Routine StartLate();
};

/// Repeats its object's texture a number of times that is drawn from a list.
class ObstacleMaterialSize final : public Component {
public:
    std::vector<float> _sizes;

private:
    void OnStart() override;
};

/// Gives a mesh a glowing material when an obstacle is fully cut, and lets the glow die away.
class SetMaterialAfterCut final : public Component, public IAllCubesCut {
public:
    Ref<MeshRenderer> _objectMesh;
    MaterialRef _objectmaterial;

    void FullyCut() override;

private:
    Routine Fade();
};

/// A joint takes the pose in which it is enabled for its rest pose. This gives it the first one again, and then
/// puts the part back where it was.
class HingeJointFix final : public Component {
    void OnWake() override;
    void OnDisable() override;
    void OnFrame() override;

    Quat initialLocalRotation, localRotationOnDisable;
    Vec3 initialLocalPosition, localPositionOnDisable;
    bool hasDisabled = false;
};

class EnablePortalParticles final : public Component {
public:
    Ref<ParticleSystem> firstPortal, secondPortal;

    void EnablePortals();
};

class ChangeHeroHeight final : public Component {
public:
    float heroHeight = 0;

    void ChangeHeight();
};

}  // namespace bv
