#pragma once

#include <vector>

#include "engine/scene/prefab.h"

namespace bv {

class ASMRController;
class ParticleSystem;
class TextMesh;

/// A reward beside the strength tester's column. Its animator, disabled until then, opens it.
class SledgehammerFinishBox final : public Component {
public:
    bool _multiplication = false;
    std::vector<Ref<TextMesh>> _textMesh;
    Prefab _diamondPref;
    int _reward = 0, _diamondObjectCount = 0;
    std::vector<Ref<ParticleSystem>> _openParticle;

    void Open();
    /// The marker has passed it.
    void LeftBehind();

private:
    void OnStart() override;
    Routine Opening();

    bool Lefted = false, opened = false;
};

/// A strength tester. A hit sends the marker up its column, and the box that it stops over is the reward.
class SledgehammerFinish final : public Component {
public:
    std::vector<Ref<Object>> _cutedBlocks;  // the marker knocks them off as it passes
    Ref<Object> _highPoint, _lowestPoint;
    Ref<Object> _handle;  // the marker
    std::vector<Ref<SledgehammerFinishBox>> _boxes;

    /// The power is from 0 to 1.
    void SetFinish(float powerKf);

private:
    void OnStart() override;
    Routine Rise();
    Routine KnockLoose();
    void KnockOff(Object& block);
    void OpenClosestBox();

    Ref<ASMRController> _aSMRController;
    float _powerKf = 0;
    bool _opened = false;
};

/// The middle of a target on the ground. The nearer to it the hero has landed, the harder the hammer strikes.
class SledgehammerTarget final : public Component {
public:
    std::vector<float> _rings;  // how far each reaches along the level
    Ref<SledgehammerFinish> _finish;

    void Strike();
};

}  // namespace bv
