/*
 * Small helpers that adjust an obstacle's timing, look or pose. Two of them work through routines:
 * a delayed animator start and a fading glow. HingeJointFix instead spreads its work over engine
 * callbacks, from waking through disabling to the first frame after it is enabled again.
 */
#include "gameplay/obstacles/obstacle_parts.h"

#include "engine/core/random.h"

namespace bv {

void ObstacleActiveTimer::OnStart() {
    if (_animator) Run(StartLate());
}

Routine ObstacleActiveTimer::StartLate() {
    _animator->SetEnabled(false);
    co_await Seconds(_timer);
    // The speed is set after the wait, so it does not shorten the delay.
    _animator->SetEnabled(true);
    _animator->SetSpeed(_speed);
}

void ObstacleMaterialSize::OnStart() {
    Owner().Get<MeshRenderer>()->OwnMaterial()->tiling = {EffectsRandom().Pick(_sizes), 1};
}

void SetMaterialAfterCut::FullyCut() {
    _objectMesh->material = _objectmaterial;
    Run(Fade());
}

Routine SetMaterialAfterCut::Fade() {
    // A reference into the material, so each assignment below changes the glow itself.
    Color& glow = _objectmaterial->emission;
    while (!Near(glow, kBlack)) {
        co_await NextStep();
        // Each step removes 5% of what is left: 1, 0.95, 0.9025. It nears black without reaching
        // it, hence the Near test.
        glow = Lerp(glow, kBlack, 0.05f);
    }
}

void HingeJointFix::OnWake() {
    initialLocalRotation = Owner().LocalRotation();
    initialLocalPosition = Owner().LocalPosition();
}

void HingeJointFix::OnDisable() {
    // Switched off again before it was put back, it is not in a pose of its own.
    if (std::exchange(hasDisabled, true)) return;
    localRotationOnDisable = Owner().LocalRotation();
    localPositionOnDisable = Owner().LocalPosition();
    Owner().SetLocalRotation(initialLocalRotation).SetLocalPosition(initialLocalPosition);
}

void HingeJointFix::OnFrame() {
    // Frames run while it is enabled, so this is the first one after re-enabling, when the joint
    // has already taken its rest pose.
    if (std::exchange(hasDisabled, false))
        Owner().SetLocalRotation(localRotationOnDisable).SetLocalPosition(localPositionOnDisable);
}

void EnablePortalParticles::EnablePortals() {
    firstPortal->Play();
    secondPortal->Play();
}

void ChangeHeroHeight::ChangeHeight() {
    const Vec3 at = Owner().LocalPosition();
    Owner().SetLocalPosition({at.x, heroHeight, at.z});
}

}  // namespace bv
