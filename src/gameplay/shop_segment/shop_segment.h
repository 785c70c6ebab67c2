#pragma once

#include "engine/core/curve.h"
#include "engine/physics/collider.h"

namespace bv {

/// The way into a shop inside a level. It opens the shop's screen, stands the hero on a short blade, and carries
/// him to the middle of the store.
class NativeShopTrigger final : public Component {
public:
    static constexpr float OptimalPlayerHeight = 16, OptimalSkinHeight = 3;

    int shopTypeIndex = 0;  // 0 is the offers, 1 the reward cases
    Ref<Object> midStorePoint;
    Ref<Object> transportPoint;  // has an animator
    Curve moveCubeCurve;
    Event<> entered;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void StandOnBlade();
    Routine Transport();

    bool _entered = false, _arrived = false;
};

/// Floats its object up and down for ever.
class NativeShopCharacterAnimation final : public Component {
public:
    Curve _moveAnimationCurve;

    void Begin() { Run(Float()); }

private:
    Routine Float();
};

class NativeShopFanCycle final : public Component {
    void OnStep() override { Owner().Rotate({0, 10, 0}); }
};

/// Shows a skin on the blade that stands in the shop, the object "ScinObject".
class NativeShopReceiver final : public Component {
public:
    void UpdateBladeSkin(int index);
};

}  // namespace bv
