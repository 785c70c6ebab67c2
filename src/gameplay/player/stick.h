#pragma once

#include <memory>

#include "engine/physics/rigid_body.h"

namespace bv {

class ASMRController;
class BladeBuilder;
class CamMove;
class Control;
class MorvenexConfig;
class ParticleSystem;
class SoundController;

/// The blade as a body: what it does, once released, when it meets the world. Its object stands at its foot.
class Stick final : public Component {
public:
    // Of the turn about z, where -90 is lying flat with the far end ahead.
    static constexpr float LowerAngleThreshold = -200, UpperAngleThreshold = -85, DriveInAngle = -120;
    static constexpr float MinStickLong = 4;
    static inline Ref<Stick> Instance;

    Ref<Object> mid, end;
    Ref<Object> localTouch;  // marks where it last broke
    Ref<Control> Hero;
    Ref<ParticleSystem> _DriveInParticle;
    Ref<BladeBuilder> _bladeBuilder;

    /// It has turned far enough, or been broken or spun, to stick in the ground.
    bool CanDriveIn = false;
    bool _driveInTrigger = true;  // it has not stuck since it was last armed
    bool _forceStatic = false;    // it stays kinematic, whatever is asked

    RigidBody& Body() const { return *_rig; }
    /// Of the physical blade, from its foot.
    void SetLength(float length);
    void ChangeRigidbodyKinematic(bool active) { _rig->SetKinematic(_forceStatic || active); }
    /// Takes the hinge away.
    void DisactiveAnchor();
    void StopDriveInCoroutine();
    void SetSpinForce(float force);
    /// The feel of a cut: braking, zoom, haptics and sound.
    void SetDrag();

private:
    void OnWake() override { Instance = this; }
    void OnEnable() override;
    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionStay(const Collision& collision) override;

    void ArmDriveIn();
    Routine SetCanDriveIn();
    void DriveIn();
    bool HeroOnTheGround() const;
    void Break(const Vec3& contact, bool onDanger);
    Object& CutOff(float length);
    Routine ResetDrag();

    Ref<RigidBody> _rig;
    Ref<BoxCollider> _driveInCollider;
    Ref<CamMove> _cameraMove;
    Ref<ASMRController> _aSMRController;
    Ref<SoundController> _soundController;
    std::shared_ptr<MorvenexConfig> _morvenexConfig;
    RoutineHandle _resetDrag, _driveInCor;
    bool _needSmileNote = true;
};

}  // namespace bv
