/*
 * Lets the hero raise his reward by landing on sliding platforms, and ends the level when he
 * reaches the water. Each platform reports its reward to the MovingPlatform, which keeps the
 * highest, then stops sliding and sinks. On contact with the water the level is secured, the chest
 * and its diamonds are set off, and the reward is handed over a second later.
 */
#include "gameplay/finishes/moving_platform.h"

#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "gameplay/cutting/collectibles.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/cam_move.h"
#include "gameplay/player/control.h"
#include "gameplay/player/stick.h"

namespace bv {

Routine FinishDiamonds::Spout() {
    co_await Seconds(0.5f);
    _openParticle->Play();
    RandomSource& random = EffectsRandom();
    for (int i = 0; i < _diamondObjectCount; ++i) {
        const Vec3 position = _initPoint->Position() + random.InBox(Vec3(5));
        RigidBody& body = Instantiate(_diamondPref, {.parent = Owner(), .position = position}).Add<RigidBody>();
        body.angularDrag = 1;
        // The range is negative, so the crystals fly against the forward direction while the next
        // force lifts them.
        body.AddForce(kForward * static_cast<float>(random.Range(-5000, -3000)));
        body.AddForce(kUp * static_cast<float>(random.Range(2000, 7000)));
    }
    CamMove::Instance->SetTarget(Owner());
}

void MovingPlatform::SetReward(int reward) {
    // From the default of 200, a platform worth 150 changes nothing and one worth 300 raises the
    // text and the event.
    if (reward <= _currentReward) return;
    _currentReward = reward;
    _currentRewardText->text = std::to_string(reward);
    raised();
}

void MovingPlatform::OnTriggerEnter(Collider& other) {
    // The player test stands first so that other objects do not use up the flag.
    if (!IsPlayer(other) || std::exchange(_finished, true)) return;
    _waterParticle->Owner().SetPosition(other.Owner().Position());
    _waterParticle->Play();
    Run(Finish());
}

Routine MovingPlatform::Finish() {
    const Ref<GameManager> game = FindOn<GameManager>("GameManager");
    game->SecureLevel();
    reached();
    CamMove::Instance->LookAtHero(true);
    _chestAnimator->SetEnabled(true);
    _diamonds->IntDiamonds();
    co_await Seconds(1);
    // Both members are read after the wait, so a change made during that second still counts.
    if (!_sendingAward) game->FinalState(_currentReward);
}

void MovingPlatformParts::OnStart() {
    LevelDiamonds::Reset();
}

void MovingPlatformParts::OnTriggerEnter(Collider& other) {
    if (_finished || !IsPlayer(other) || !(HeroOf(other) || (_allowStickCollision && BladeIsStill()))) return;
    // A touch from beside or below does not count, and as the flag is still clear, a proper
    // landing can follow.
    if (Control::Instance->Owner().Position().y <= _blockObj->Position().y) return;
    _finished = true;
    _movingPlatformFiniah->SetReward(_reward);
    landedOn();
    Run(Sink());
}

Routine MovingPlatformParts::Sink() {
    // An animator left running would go on sliding the platform against the steps below.
    if (const Ref<Animator> slide = Owner().Get<Animator>()) slide->SetEnabled(false);
    for (int step = 0; step < 5; ++step) {
        // Height and depth are set at once, while x shrinks by a fifth each step: 5 becomes 4,
        // 3.2, 2.56, 2.05 and 1.64.
        Owner().SetLocalPosition({0.8f * Owner().LocalPosition().x, SunkHeight, 0});
        co_await NextStep();
    }
    // A block already as long as the target in z is left as it is, so this never shortens one.
    while (_finishScale.z > _blockObj->LocalScale().z && !Near(_blockObj->LocalScale(), _finishScale)) {
        _blockObj->SetLocalScale(Lerp(_blockObj->LocalScale(), _finishScale, 0.05f));
        co_await NextStep();
    }
}

void MovingPlatformDeadZone::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other) || !HeroOf(other)) return;
    Stick::Instance->CanDriveIn = false;
    Stick::Instance->SetEnabled(false);
    Owner().Get<BoxCollider>()->SetEnabled(false);
    for (const Ref<Animator>& slide : _partsAnimators) slide->SetEnabled(false);
}

void MovingPlatformsFinishTrigger::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    _view->Take();
    Owner().Get<Collider>()->SetEnabled(false);
}

}  // namespace bv
