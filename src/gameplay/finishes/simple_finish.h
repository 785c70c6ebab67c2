#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"

namespace bv {

/// A score block, on a trigger. The one that the hero lands on decides the level's reward.
class SimpleFinish final : public Component {
public:
    bool _multiplication = false;  // the reward multiplies the level's crystals
    Ref<TextMesh> _textMesh;
    std::vector<Ref<Object>> _finishBlock;  // the meshes that flicker together
    int _reward = 0;
    float _finishEventTimer = 0.5f, _rewardTimer = 1;  // seconds before and after the event
    bool _sendingAward = true;                         // whether it ends the level
    bool _flicker = true;
    bool _allowStickCollision = false;  // a blade at rest counts as well as the hero
    Event<> _finishEvent;
    bool _activeOnTriggerStay = true;

    /// Pays this block's reward without a landing.
    void ForceFinish();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void FinishDetected(const Collider& other);
    void SwitchOff();
    Routine Finish();
    Routine Flicker();

    MaterialRef _blockMaterial;
    bool _finished = false, _finishing = false;
};

/// "X3" for a multiplier, else the amount.
std::string RewardText(int amount, bool multiplication);
/// Takes the finger from the hero, and holds him where he is.
void StopHero();

/// Keeps changing the lengths of a row of blocks, which together stay as long.
class ScalingFinish final : public Component {
public:
    std::vector<Ref<Object>> _blocks;
    float _maxFinishLength = 0, _maxBlockLength = 0, _minBlockLength = 0;

private:
    void OnStart() override { Run(Resize()); }
    void OnStep() override;
    Routine Resize();

    std::vector<float> _blockSizes;
};

/// Keeps changing the heights of some blocks.
class GrowingFinish final : public Component {
public:
    std::vector<Ref<Object>> _blocks;
    float _maxBlockLong = 0, _minBlockLong = 0;

private:
    void OnStart() override { Run(Resize()); }
    void OnStep() override;
    Routine Resize();

    std::vector<float> _blockSizes;
};

}  // namespace bv
