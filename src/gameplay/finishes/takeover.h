#pragma once

#include "engine/physics/collider.h"

// What the finishes that take the hero into their own hands have in common.
namespace bv {

/// Whether it is the hero's own, and he is still in the game.
bool HeroArrives(const Collider& collider);
/// From here on he cannot fail.
void SecureLevel();
/// Ends a throw at the first touch, so that he does not tumble on to a block that has not paid.
void EndFlight();

/// Whether the blade has all but come to rest.
bool BladeIsStill();
/// Clears the landscape round a set piece.
void HideSceneryNear(const Vec3& point);

/// The pose of the camera's head from which a set piece is seen best.
class FinishView final : public Component {
public:
    Vec3 position, turn;

    /// Makes it the drum viewpoint, and goes there.
    void Take();
    /// True once the camera has come there, and all but finished turning.
    bool Settled() const;

private:
    Routine Turn();
};

}  // namespace bv
