/*
 * Ends the level when the hero, or a resting blade where allowed, touches a finish block. The
 * block that is hit switches off the other blocks, stops the hero and runs a sequence of sound,
 * optional event, optional flicker and award. The scaling and growing variants draw new block
 * sizes every second, and their OnStep eases the blocks towards them, so the sizes must have been
 * drawn before the first step.
 */
#include "gameplay/finishes/simple_finish.h"

#include <numeric>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "gameplay/cutting/collectibles.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/control.h"
#include "gameplay/sound/sound_controller.h"

namespace bv {
namespace {

void DrawSizes(std::vector<float>& sizes, std::size_t count, float least, float most) {
    sizes.resize(count);
    for (float& size : sizes) size = Random().Range(least, most);
}

}  // namespace

std::string RewardText(int amount, bool multiplication) {
    // An amount of 5 reads "X5" as a multiplier and "5" otherwise.
    return (multiplication ? "X" : "") + std::to_string(amount);
}

void StopHero() {
    Control& hero = *Control::Instance;
    // HeroCatcher reads this flag and leaves a stopped hero alone.
    hero._finished = true;
    hero.CanTapToGrow = false;
    hero.SetEnabled(false);
    hero.Owner().Get<RigidBody>()->SetKinematic(true);
}

void SimpleFinish::OnStart() {
    LevelDiamonds::Reset();
    if (_textMesh) _textMesh->text = RewardText(_reward, _multiplication);
    if (!_flicker) return;
    // The blocks share one material, so Flicker changes a single gloss for them all. A flickering
    // finish needs at least one block, as at() throws on an empty list.
    _blockMaterial = _finishBlock.at(0)->Get<MeshRenderer>()->OwnMaterial();
    for (const Ref<Object>& block : _finishBlock) block->Get<MeshRenderer>()->material = _blockMaterial;
}

void SimpleFinish::OnTriggerEnter(Collider& other) {
    if (!_activeOnTriggerStay) FinishDetected(other);
}

void SimpleFinish::OnTriggerStay(Collider& other) {
    // Staying is reported repeatedly, so a blade that enters moving can still count once it has
    // come to rest.
    if (_activeOnTriggerStay) FinishDetected(other);
}

void SimpleFinish::FinishDetected(const Collider& other) {
    // A block of several triggers still hears from the others.
    if (_finished || !Enabled() || !IsPlayer(other) || Control::Instance->Failed()) return;
    if (!HeroOf(other) && !(BladeIsStill() && _allowStickCollision)) return;

    _finished = true;
    Owner().Get<Collider>()->SetEnabled(false);
    // The others go before the award is under way, so that a second block cannot finish the level
    // too.
    for (const Ref<SimpleFinish>& block : FindAllByType<SimpleFinish>()) {
        if (block.Pointer() != this) block->SwitchOff();
    }
    StopHero();
    ForceFinish();
}

void SimpleFinish::SwitchOff() {
    StopRoutines();
    Owner().Get<Collider>()->SetEnabled(false);
    SetEnabled(false);
}

void SimpleFinish::ForceFinish() {
    // This has a flag of its own because FinishDetected has already set _finished by the time it
    // calls here.
    if (!std::exchange(_finishing, true)) Run(Finish());
}

Routine SimpleFinish::Finish() {
    GameManager& game = *FindOn<GameManager>("GameManager");
    // Done before the waits below, since the award may come seconds later.
    if (_sendingAward) game.SecureLevel();
    SoundController::Instance->PlayLandingFinishSound();
    // With no event wired, both waits are skipped as well.
    if (!_finishEvent.Empty()) {
        co_await Seconds(_finishEventTimer);
        _finishEvent();
        co_await Seconds(_rewardTimer);
    }
    if (_flicker) co_await Flicker();
    if (_sendingAward) game.FinalState(LevelDiamonds::RewardFor(_reward, _multiplication));
}

Routine SimpleFinish::Flicker() {
    constexpr int kStepsEachWay = 20;
    // The very first step is not counted, and a cycle is always completed.
    for (float left = 2 + kTickSeconds; left > 0;) {
        // Twenty steps cover about 88% of the gap, so from 0 the gloss rises to about 2.6 and
        // falls back to about 0.3.
        for (const float gloss : {3.f, 0.f}) {
            for (int step = 0; step < kStepsEachWay; ++step, left -= kTickSeconds) {
                _blockMaterial->gloss = Lerp(_blockMaterial->gloss, gloss, 0.1f);
                co_await NextStep();
            }
        }
    }
}

Routine ScalingFinish::Resize() {
    while (true) {
        DrawSizes(_blockSizes, _blocks.size(), _minBlockLength, _maxBlockLength);
        // Scales the draw to fill the whole length: sizes 1, 2 and 3 with a length of 12 become 2,
        // 4 and 6. The sum must not be zero.
        const float fit = std::abs(_maxFinishLength / std::reduce(_blockSizes.begin(), _blockSizes.end()));
        for (float& size : _blockSizes) size *= fit;
        co_await Seconds(1);
    }
}

void ScalingFinish::OnStep() {
    float start = 0;
    // The start adds up target sizes, not current ones, so each block heads straight for its final
    // place: sizes 2, 4 and 6 give starts 0, 2 and 6.
    for (std::size_t i = 0; i < _blocks.size(); start += _blockSizes[i++]) {
        Vec3 position = _blocks[i]->LocalPosition(), scale = _blocks[i]->LocalScale();
        position.x = i == 0 ? 0 : Lerp(position.x, start, 0.1f);
        scale.x = Lerp(scale.x, _blockSizes[i], 0.1f);
        _blocks[i]->SetLocalPosition(position).SetLocalScale(scale);
    }
}

Routine GrowingFinish::Resize() {
    while (true) {
        DrawSizes(_blockSizes, _blocks.size(), _minBlockLong, _maxBlockLong);
        co_await Seconds(1);
    }
}

void GrowingFinish::OnStep() {
    for (std::size_t i = 0; i < _blocks.size(); ++i) {
        const Vec3 scale = _blocks[i]->LocalScale();
        // Heights are independent of each other, so nothing has to be fitted to a total or moved
        // along.
        _blocks[i]->SetLocalScale({scale.x, Lerp(scale.y, _blockSizes[i], 0.04f), scale.z});
    }
}

}  // namespace bv
