#pragma once

#include "engine/physics/collider.h"
#include "engine/render/particles.h"

namespace bv {

/// A shaft that the hero falls down, adding up the rings that he passes. It is on a trigger before the brink.
class AbyssFinish final : public Component {
public:
    /// With the total so far.
    Event<int> awarded;

    void AddAward(int count);
    /// Ends the level on the total.
    void Finished() { Run(Finish()); }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    Routine Finish();

    int _award = 0;
    bool _isCamPosReady = false;
};

/// In the mouth of the shaft: stops the blade, and has the camera follow the fall.
class AbyssFinishTrigger final : public Component {
public:
    Event<> entered;

private:
    void OnTriggerEnter(Collider& other) override;

    bool _entered = false;
};

/// A ring in the shaft, which counts once.
class CircleController final : public Component {
public:
    int _award = 0;
    Ref<ParticleSystem> _particle;
    Ref<Collider> _selfTrigger;
    Ref<Object> _circle;  // what is seen of it
    Ref<AbyssFinish> _abyssFinish;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace bv
