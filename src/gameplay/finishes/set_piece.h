#pragma once

#include "engine/physics/collider.h"

// What the finishes that put on a show have in common.
namespace bv {

/// Stops the hero for good and takes him off his blade. From here on a fall fails nothing.
void DismountHero();

/// A trigger that takes the hero out of play when he touches it, unless a finish has him already.
class HeroCatcher final : public Component {
public:
    float _delay = 0;  // seconds
    Event<> _caught;

private:
    void OnTriggerEnter(Collider& other) override;
    void Catch();
};

/// While the hero is past its object, swings the camera round to hold both him and a set piece in the picture.
class SetPieceView final : public Component {
public:
    float _from = 0, _to = 0;  // the stretch to be shown, along the level from this object
    float _lift = 0;           // of the middle of the picture
    Vec3 _turn;                // Euler angles

    /// Moves in on the hero, to show that much on either side of him.
    void CloseIn(float reach);

private:
    void OnStart() override;
    void OnAnimate() override;

    Vec3 _homePosition;
    Quat _homeRotation;
    Vec2 _shown;  // from and to, in the world
    float _weight = 0;
};

}  // namespace bv
