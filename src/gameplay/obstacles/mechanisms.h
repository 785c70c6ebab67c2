#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "gameplay/sound/indexed_sounds.h"

// Machines that the hero or his blade sets off.
namespace bv {

InteractiveObstacleSound& ObstacleSounds();
void PlayObstacleSound(ObstacleSound sound);

class ElevatorCalling final : public Component {
public:
    /// Sets the trigger "Call" on every animator below this object's parent.
    void CallElevator();
};

/// Calls the elevator of its parent, once.
class PressedButton final : public Component {
    void OnCollisionEnter(const Collision& collision) override;

    bool _firstPress = true;
};

/// Bars the way until its gear is hit.
class Screw final : public Component {
public:
    std::vector<Ref<BoxCollider>> boxColliders;

    void Fall();
};

/// The trigger of a gear, two levels below its screw.
class GearPush final : public Component {
    void OnTriggerEnter(Collider&) override { Owner().Parent()->Parent()->Get<Screw>()->Fall(); }
};

// The animations of these three call them.

class FireWorkSound final : public Component {
public:
    void PlayWick() { PlayObstacleSound(ObstacleSound::Wick); }
    void PlayFireworks() { PlayObstacleSound(ObstacleSound::Fireworks); }
    void PlayFireworksStartFlew() { PlayObstacleSound(ObstacleSound::PetardFlew); }
    void PlayFireworksLaunch() { PlayObstacleSound(ObstacleSound::RocketLaunch); }
};

class GasBottleSound final : public Component {
public:
    void PlaySound() { PlayObstacleSound(ObstacleSound::RocketLaunch); }
    void PlayShot() { PlayObstacleSound(ObstacleSound::CannonShot); }
};

class CanonShotSound final : public Component {
public:
    void PlaySound() { PlayObstacleSound(ObstacleSound::CannonShot); }
};

}  // namespace bv
