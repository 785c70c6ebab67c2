#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "screens/framework/base_screen_controller.h"

namespace bv {

class ParticleSystem;

/// The crystals picked up in the present level.
namespace LevelDiamonds {
int Count();
void Reset();
/// The reward of a finish's block: its own amount, or that many times the crystals.
int RewardFor(int amount, bool multiplication);
}  // namespace LevelDiamonds

/// A crystal. It counts when it is touched, or, if it can fall, when it has been knocked loose and lands.
class Diamond final : public Component {
public:
    bool _canFall = false;
    float _animatorTimer = 0;  // seconds until it begins to turn
    Ref<Object> _counterObj;   // the "+1"; else the child "DiamondCounterObject"
    Ref<Object> _diamondObj;
    Event<> releasedCrystal;

    void SetCanFall(bool canFall) { _canFall = canFall; }
    void PickUp();
    /// For the hero and the blade, with whatever they touch.
    static void PickUpIfCrystal(const Collider& other);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void SetForce();
    void FinalEffect(bool haptic);

    bool _pickedUp = false, _counted = false;
};

/// Plays the sparkle of its first child wherever a crystal is picked up, with a few copies taking turns.
class DiamondParticleController final : public Component {
public:
    static constexpr int ParticlesOnStart = 5;

    void PlayParticle(const Vec3& position);

private:
    void OnStart() override;

    std::vector<Ref<ParticleSystem>> _particle;
    std::size_t _particleOrder = 0;
};

/// A key to the chest room. It can be found once for each level number.
class ChestRoomKey final : public BaseScreenController {
public:
    Ref<ParticleSystem> _particle;
    Ref<Object> _keyObject, _bacgroundAniamtion;

    void PickUp();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    bool _pickedUp = false;
};

}  // namespace bv
