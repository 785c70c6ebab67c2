#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/ui/input.h"

namespace bv {

class Animator;
class SimpleFinish;

/// A finish that is set off by the aim panel.
class AimPanel {
public:
    static constexpr const char* AimPanelName = "FinishAimPanel";

    virtual ~AimPanel() = default;
    /// The aim was that good, from 0 to 1.
    virtual void AimSet(float kf) = 0;

protected:
    /// Sets the arrow swinging for this finish.
    void AskForAim();
};

/// The aim panel. Its animator swings an arrow, and one tap takes the aim.
class ThrowingFinishAim final : public Component, public PressReceiver {
public:
    static constexpr float _perfectAngle = 0, _worstAngle = 60;

    Ref<Object> _arrowObject;

    void SetThrowingFinish(Ref<AimPanel> finish) { _throwingFinish = finish; }
    void ActivePanel();
    void AimClicked();
    float FindPowerKf() const;

private:
    void OnPointerDown(const PointerEvent&) override { AimClicked(); }

    Ref<AimPanel> _throwingFinish;
    bool _clicked = false;
};

/// On a trigger. A rig catches the blade with the hero on it, carries it to a start point, and throws it.
class ThrowingFinish final : public Component, public AimPanel {
public:
    static constexpr float kLeastPower = 0.25f;

    Ref<Object> _startPoint;
    Ref<Object> _rotator;           // its fourth first child down is the socket for the blade
    Ref<Object> _finishStartBlock;  // where a hero who arrives without a blade can grow one
    Event<> caught, thrown;

    void AimSet(float kf) override;

private:
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;
    Routine Carry();
    static Routine LayInSocket(Ref<Object> blade);
    Routine FollowThrow();
};

/// On a trigger. Raises its event when the foot of the blade first enters.
class ThrowingFinishTriggerBox final : public Component {
public:
    Event<> _triggerEvent;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Ends a throw that has not ended by itself, on the nearest score block.
class ThrowingForceFinish final : public Component {
public:
    std::vector<Ref<SimpleFinish>> _simpleFinishes;

    void StartTimer() { Run(Timer()); }
    void SetFinished(bool finished) { _finished = finished; }

private:
    Routine Timer();

    bool _finished = false;
};

}  // namespace bv
