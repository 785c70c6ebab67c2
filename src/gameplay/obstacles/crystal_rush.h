#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/prefab.h"

// The obstacles of the crystal levels.
namespace bv {

/// Beside a `Diamond`: bursts into a shower of little crystals when that is picked up.
class BigCrystal final : public Component {
public:
    static constexpr int CountLittleDiamonds = 30;  // and one for luck
    static constexpr float MaxRandomizePosition = 10, RandomDelayInstanceCrystals = 0.3f;

    Prefab littleCrystal;

private:
    void OnWake() override;
    void Release();
    static Routine Scatter(Ref<Object> crystal);

    bool isRelease = false;
};

/// Rolls over and drops once its parent's `FullCutedObstacle` is fully cut.
class Dice final : public Component {
    void OnStart() override;
    Routine Roll();
};

/// Drops its pieces one by one, from when the hero or the blade first touches it.
class CrushPlatform final : public Component {
public:
    static constexpr float MinDelay = 0, MaxDelay = 0.1f;

    std::vector<Ref<RigidBody>> _rigidbodies;
    /// Before the first piece, and after the last.
    Event<> crumbling, crumbled;

private:
    void OnCollisionEnter(const Collision& collision) override;
    Routine Crumble();

    bool _isFirst = true;
};

template <class T>
std::vector<T>& Shuffle(std::vector<T>& items) {
    for (int k = static_cast<int>(items.size()) - 1; k > 0; --k)
        std::swap(items[Random().Range(0, k + 1)], items[k]);
    return items;
}

}  // namespace bv
