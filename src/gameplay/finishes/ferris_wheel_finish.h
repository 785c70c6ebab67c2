#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "engine/scene/prefab.h"
#include "engine/ui/input.h"

namespace bv {

class FinishView;

/// On a trigger. It stands the hero on a long blade at the line, from where a tap spins him onto the wheel.
class FerrisWheelFinish final : public Component {
public:
    static constexpr float kBladeLength = 35;

    Ref<Object> _finishPoint;
    Ref<Object> _additionalFinish;  // for a jump that breaks no box
    Ref<FinishView> _view;
    Event<> ready, jumped;
    Event<int> rewardChosen;

    /// Only the first call counts.
    void SetReward(int reward);
    bool CanBreakBox() const { return !_rewardChosen; }

private:
    void OnTriggerEnter(Collider& other) override;
    Routine RunToLine(Ref<Object> controlPanel);

    bool _rewardChosen = false;
};

/// A gondola, on a trigger. The first to be struck decides the reward.
class FerrisWheelBox final : public Component {
public:
    int _boxReward = 0;
    std::vector<Ref<Object>> _boxParts;
    Ref<ParticleSystem> _particle, _particle2;
    Prefab _diamondPrefab;
    Ref<Object> _diamondSpawnPoint;
    int _diamondsToSpawn = 0;
    bool _maxBox = false;                        // it brings the whole wheel down
    std::vector<Ref<FerrisWheelBox>> _allBoxes;  // the others
    std::vector<Ref<RigidBody>> _whellParts;     // three at the least
    Ref<Animator> _mainAnimator;
    Ref<FerrisWheelFinish> _ferrisWheelFinish;

private:
    void OnTriggerEnter(Collider& other) override;
    void Break();
    void BringDownWheel();

    bool _finished = false;
};

/// Takes the place of the touch surface, for the one tap that makes the jump.
class FerrisWheelControlPanel final : public Component, public PressReceiver {
    void OnPointerDown(const PointerEvent&) override;
};

}  // namespace bv
