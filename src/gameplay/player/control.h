#pragma once

#include "engine/physics/rigid_body.h"

namespace bv {

class BladeBuilder;
class CamMove;
class GameManager;
class ReturningPlayerToGame;
class SoundController;
class Stick;

/// The layers that play depends on. Which of them pass through each other is settled when the hero starts.
namespace Layers {
inline constexpr int kDefault = 0, kHero = 1, kLooseBlade = 2, kBlade = 4, kCutPiece = 8;
}

/// The hero, and the game's one move: while the finger is down a blade grows under him; when it lifts, the blade
/// tips over with him on its end; when that has come to rest, he is set free where he has landed.
class Control final : public Component {
public:
    static constexpr float CeilingSearchDistance = 2, FloorSearchXDistance = 2, FloorContactYDistance = 5.3f;
    static constexpr float MinGarbageLength = 4, SpinTapTime = 0.3f;
    static inline Ref<Control> Instance;

    Ref<Object> StickParent;    // the blade's root, at its foot
    Ref<Object> _growingStick;  // its far end, which carries the hero
    Ref<Object> MidleStick;     // its body
    Ref<Object> Anchor;         // what it is hinged to
    Ref<Object> ParticleCube2;  // shown on the hero while he can start a blade
    Ref<BladeBuilder> _bladeBuilder;
    float maxLong = 0;

    // For finishes and obstacles.
    bool CanTapToGrow = true;
    bool _finishGrowing = false;  // a release only ends the growth, for the aimed run-up
    bool _finished = false;       // no more spins

    void TouchScreen();
    void TouchScreenUp();
    void Fail();
    /// Revives the hero where his last blade began; with `undo`, one blade further back for each call.
    void ReturnGame(bool undo);
    /// Sets the hero free, and takes the blade away.
    void FreeIt();
    /// Ends the present move wherever it has got to, and leaves him free to begin another.
    void Dismount();
    /// Makes a blade of that length at once, which is never released.
    void SetStickLong(float length);
    void FerrisWheelFinishJump();
    /// For a finish that takes over: dismounts him, and takes the finger from him.
    void HandOver();
    /// Leaves the blade standing at its present length, whatever the finger does.
    void StopGrowing() { _canGrow = _pressedToGrow = CanTapToGrow = false; }
    /// Shrinks a loose piece of blade away.
    void DestroyStickBlade(Object& piece);
    Routine LateStick();

    float BladeLength() const { return _growingStick->LocalPosition().y; }
    float FloorY() const { return _floorY; }
    bool Floored() const { return _floored; }
    /// From the press that starts a blade until its release.
    bool IsGrowing() const { return _isGrowing || _canGrow; }
    bool Failed() const { return _failed; }
    /// Whether a press would start a blade now.
    bool CanStartBlade() const {
        return ActiveAndEnabled() && CanTapToGrow && _startTap && _floored && !_isGrowing;
    }

private:
    void OnWake() override { Instance = this; }
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    void FindFloor();
    bool CeilingClose() const;
    void Tap();
    void ConditionsForGrowth();
    void Growth(float length);
    void TapEnd();
    void SetAnchor();
    Routine SetForce();
    Routine CheckFinish();
    bool StaticCheck();
    void CreateGarbage(Object& visual);
    static Routine ShrinkAway(Ref<Object> piece);
    Routine Knockback();

    Ref<CamMove> _camController;
    Ref<Stick> _stickController;
    Ref<SoundController> _soundController;
    Ref<ReturningPlayerToGame> _returningPlayerToGame;
    Ref<GameManager> _gameManager;
    Ref<RigidBody> _heroRigidbody, _stickRigidbody;

    RoutineHandle _restTest;
    float _bladeSpeedRate = 0;  // growth in one step
    float CurrentLong = 0;      // of the present press
    Vec3 lastHeroPos;
    float _floorY = 0;
    float _groundSoundTimer = 0, _spinForceTimer = 0;  // seconds
    bool _isGrowing = false, _startTap = true, _floored = false, _canGrow = false;
    bool _pressedToGrow = false, _failed = false, _landedSound = false;
};

/// The hero's controller, if the collider is his own.
inline Ref<Control> HeroOf(const Collider& collider) {
    return collider.Owner().Get<Control>();
}

/// Whether it is the hero's or the blade's.
inline bool IsPlayer(const Collider& collider) {
    return collider.Tag() == "Player";
}

}  // namespace bv
