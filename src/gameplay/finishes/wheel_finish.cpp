/*
 * Runs a turning wheel that pulls the hero in and pays for the first platform he touches. The
 * components supply engine services such as waits, routines and objects, while the presenters,
 * made on waking so that they exist by the start, hold the rules. A touch goes from the trigger to
 * its platform and on to the wheel, whose presenter fixes the hero, plays the opening and reports
 * the reward. Its flag _isFinish both settles the reward and ends the pull.
 */
#include "gameplay/finishes/wheel_finish.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "gameplay/cutting/collectibles.h"
#include "gameplay/finishes/set_piece.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/control.h"
#include "gameplay/player/stick.h"
#include "gameplay/sound/sound_controller.h"

namespace bv {
namespace {

constexpr float kFloatingSpeed = 30;

class PlayerFixPositionImpl final : public PlayerFixPositionPresenter {
public:
    explicit PlayerFixPositionImpl(PlayerFixPosition& view) : _view(view) {}

    void PlayerTrigger(Collider& collider) override {
        if (!_isFirst) StopMovePlayer(collider);
    }

    void StopMovePlayer(Collider& collider) override {
        if (!HeroOf(collider)) return;
        _isFirst = true;
        DismountHero();
        Stick::Instance->DisactiveAnchor();
        Stick::Instance->Owner().SetActive(false);
        // Loose blades are shrunk away by the blade, which cannot do so any more.
        for (const Ref<Object>& piece : FindAllByTag("GarbageBlade")) Destroy(piece);
        // Attach makes him a child of the object that Rotate turns, so from then on he goes round
        // with the wheel.
        _view.PlayCoroutine(Attach(collider.Owner()));
    }

private:
    Routine Attach(Ref<Object> hero) {
        co_await _view.WaitSeconds(0);
        hero->SetParent(_view.WheelTransform());
    }

    PlayerFixPosition& _view;
    // Becomes true once the hero has been fixed. PlayerTrigger heeds it, but StopMovePlayer does
    // not.
    bool _isFirst = false;
};

class WheelFinishImpl final : public WheelFinishPresenter {
public:
    explicit WheelFinishImpl(WheelFinish& view) : _view(view), _wheelTransform(view.WheelTransform()) {}

    Routine Rotate() override {
        // Has no end, so the wheel also turns during the opening and after it.
        while (true) {
            _wheelTransform.Rotate({0, 0, 0.5f});
            co_await _view.WaitFixedUpdate();
        }
    }

    Routine FinishAnimation(Ref<Collider> collider, int reward) override {
        // The first landing wins, and a later one leaves here without paying. Setting the flag
        // also stops the pull in MagnetFromCenter.
        if (std::exchange(_isFinish, true)) co_return;
        _view.FixPosition().StopMove(*collider);
        SoundController::Instance->PlayLandingFinishSound();
        _view.WheelAnimator().SetTrigger("Open");
        co_await _view.WaitSeconds(2);
        _view.GameState().FinalState(reward);
    }

    Routine MagnetFromCenter(Ref<Collider> collider) override {
        if (!HeroOf(*collider)) co_return;
        const Ref<RigidBody> body = collider->Body();
        const Vec3 centre = _wheelTransform.Position();
        while (!_isFinish) {
            // The offset itself is added to the velocity, so the pull grows with distance: 10
            // units from the centre it adds 10, and 2 units away only 2. The centre can be read
            // once, since Rotate does not move the wheel.
            body->AddForce(centre - body->Owner().Position(), ForceMode::VelocityChange);
            co_await _view.WaitSeconds(0.5f);
        }
    }

    bool IsFinish() const override { return _isFinish; }

private:
    WheelFinish& _view;
    Object& _wheelTransform;
    bool _isFinish = false;
};

}  // namespace

void PlayerFixPositionMono::OnWake() {
    _presenter = std::make_unique<PlayerFixPositionImpl>(*this);
}

void WheelFinishMono::OnWake() {
    _presenter = std::make_unique<WheelFinishImpl>(*this);
}

void WheelFinishMono::OnStart() {
    LevelDiamonds::Reset();
    _gameManager = FindOn<GameManager>("GameManager");
    Run(_presenter->Rotate());
}

GameManager& WheelFinishMono::GameState() const {
    return *_gameManager;
}

Animator& WheelFinishMono::WheelAnimator() const {
    return *animator;
}

bool WheelFinishMono::Finish(Collider& collider, int reward) {
    // Must be read before the routine runs, because FinishAnimation sets the flag, and the first
    // landing would then look like a later one.
    const bool first = !_presenter->IsFinish();
    Run(_presenter->FinishAnimation(collider, reward));
    return first;
}

void WheelFinishMono::DrawHeroIn() {
    Object& hero = Control::Instance->Owner();
    RigidBody& body = hero.Get<RigidBody>()->SetKinematic(false);
    body.useGravity = false;
    // Set once, towards where the wheel is now. With gravity off and nothing else acting, 60 units
    // take two seconds.
    body.SetVelocity(Normalized(Owner().Position() - hero.Position()) * kFloatingSpeed);
}

void WheelFinishPlatform::OnStart() {
    Owner().GetInChildren<TextMesh>()->text = std::to_string(reward);
    _wheelFinish = Owner().Parent()->Parent()->Get<WheelFinish>();
}

void WheelFinishPlatform::Land(Collider& hero) {
    if (_wheelFinish->Finish(hero, reward)) won();
}

void FinishTrigger::OnTriggerEnter(Collider& other) {
    // The wheel takes the first collider it is given as final, without asking whose it is. This
    // test keeps other objects, and a hero who has failed, from using up the reward.
    if (HeroArrives(other)) Owner().GetInParent<WheelFinishPlatform>()->Land(other);
}

}  // namespace bv
