#pragma once

#include <memory>

#include "engine/physics/collider.h"

namespace bv {

class Animator;
class GameManager;

/// Fixes the hero to the wheel.
class PlayerFixPosition {
public:
    virtual ~PlayerFixPosition() = default;

    virtual Object& WheelTransform() const = 0;
    virtual Wait WaitSeconds(float seconds) const = 0;
    virtual void PlayCoroutine(Routine routine) = 0;
    virtual void StopMove(Collider& collider) = 0;
};

class PlayerFixPositionPresenter {
public:
    virtual ~PlayerFixPositionPresenter() = default;

    /// Like `StopMovePlayer`, but only if he has not been fixed yet.
    virtual void PlayerTrigger(Collider& collider) = 0;
    virtual void StopMovePlayer(Collider& collider) = 0;
};

/// A turning wheel with rewards round its rim. It draws the hero in, and pays for the platform that he touches
/// first.
class WheelFinish {
public:
    virtual ~WheelFinish() = default;

    virtual Object& WheelTransform() const = 0;
    virtual GameManager& GameState() const = 0;
    virtual Animator& WheelAnimator() const = 0;
    virtual PlayerFixPosition& FixPosition() const = 0;
    virtual Wait WaitFixedUpdate() const = 0;
    /// False if an earlier call has decided the reward.
    virtual bool Finish(Collider& collider, int reward) = 0;
    virtual Wait WaitSeconds(float seconds) const = 0;
};

class WheelFinishPresenter {
public:
    virtual ~WheelFinishPresenter() = default;

    virtual Routine Rotate() = 0;
    virtual Routine FinishAnimation(Ref<Collider> collider, int reward) = 0;
    virtual Routine MagnetFromCenter(Ref<Collider> collider) = 0;
    virtual bool IsFinish() const = 0;
};

class PlayerFixPositionMono final : public Component, public PlayerFixPosition {
public:
    Object& WheelTransform() const override { return Owner(); }
    Wait WaitSeconds(float seconds) const override { return Seconds(seconds); }
    void PlayCoroutine(Routine routine) override { Run(std::move(routine)); }
    void StopMove(Collider& collider) override { _presenter->StopMovePlayer(collider); }

private:
    void OnWake() override;

    std::unique_ptr<PlayerFixPositionPresenter> _presenter;
};

class WheelFinishMono final : public Component, public WheelFinish {
public:
    Ref<Animator> animator;

    Object& WheelTransform() const override { return Owner(); }
    GameManager& GameState() const override;
    Animator& WheelAnimator() const override;
    PlayerFixPosition& FixPosition() const override { return *Owner().Get<PlayerFixPosition>(); }
    Wait WaitFixedUpdate() const override { return NextStep(); }
    bool Finish(Collider& collider, int reward) override;
    Wait WaitSeconds(float seconds) const override { return Seconds(seconds); }

    /// For a hero who has missed the wheel: its pull alone is no match for gravity, so he floats to it.
    void DrawHeroIn();

private:
    void OnWake() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override { Run(_presenter->MagnetFromCenter(other)); }

    std::unique_ptr<WheelFinishPresenter> _presenter;
    Ref<GameManager> _gameManager;
};

/// A grandchild of the wheel.
class WheelFinishPlatform final : public Component {
public:
    int reward = 0;
    Event<> won;

    void Land(Collider& hero);

private:
    void OnStart() override;

    Ref<WheelFinish> _wheelFinish;
};

/// On a child of a platform.
class FinishTrigger final : public Component {
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace bv
