/*
 * Plays out a strength tester, from the strike to the payout. The target turns the hero's miss
 * into a power from 0 to 1 for the finish, where two routines run side by side: one lifts the
 * marker, the other knocks off the blocks below it. They share the marker's height and the flag
 * _opened, which ends the knocking once the marker arrives. The chosen box then throws out
 * crystals and reports the reward to the game manager.
 */
#include "gameplay/finishes/sledgehammer_finish.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "gameplay/cutting/collectibles.h"
#include "gameplay/finishes/simple_finish.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/cam_move.h"
#include "gameplay/player/control.h"
#include "gameplay/sound/asmr_controller.h"

namespace bv {
namespace {

constexpr float kArrived = 1.5f;  // the marker is this near to its height
constexpr float kClearance = 5;   // a box must be this far below the marker to be opened
constexpr float kFarthestBox = 100;

}  // namespace

void SledgehammerFinishBox::OnStart() {
    LevelDiamonds::Reset();
    for (const Ref<TextMesh>& text : _textMesh) text->text = RewardText(_reward, _multiplication);
}

void SledgehammerFinishBox::Open() {
    if (!std::exchange(opened, true)) Run(Opening());
}

// KnockLoose calls this at each step for a box below the marker, so the flag keeps the particles
// from starting again and again.
void SledgehammerFinishBox::LeftBehind() {
    if (std::exchange(Lefted, true)) return;
    for (const Ref<ParticleSystem>& particles : _openParticle) particles->Play();
}

Routine SledgehammerFinishBox::Opening() {
    Owner().Get<Animator>()->SetEnabled(true);
    co_await Seconds(0.3f);
    for (int i = 0; i < _diamondObjectCount; ++i) {
        Object& crystal = Instantiate(_diamondPref, {.parent = Owner()}).SetActive(true);
        crystal.SetLocalPosition(Random().InBox(Vec3(5)));
        crystal.Add<RigidBody>().AddForce(kForward * static_cast<float>(Random().Range(-5000, -1500)));
    }
    co_await Seconds(1.5f);
    FindOn<GameManager>("GameManager")->FinalState(LevelDiamonds::RewardFor(_reward, _multiplication));
}

void SledgehammerFinish::OnStart() {
    _aSMRController = FindOn<ASMRController>("ASMRController");
}

void SledgehammerFinish::SetFinish(float powerKf) {
    CamMove::Jolt();
    CamMove::Instance->SetTarget(_handle);
    _powerKf = powerKf;
    Run(Rise());
    Run(KnockLoose());
}

Routine SledgehammerFinish::Rise() {
    Vec3 target = _handle->Position();
    // Only the height changes. With the two points at 10 and 50, a power of 0.5 aims at 30.
    target.y = LerpUnclamped(_lowestPoint->Position().y, _highPoint->Position().y, _powerKf);
    while (true) {
        // Each step covers a fiftieth of what is left, so a gap of 30 shrinks to 29.4, then to
        // about 28.8, and the marker slows down as it nears the target. Arrival is therefore a
        // distance, kArrived, and not equality.
        _handle->SetPosition(Lerp(_handle->Position(), target, 0.02f));
        co_await NextStep();
        if (Distance(_handle->Position(), target) < kArrived) OpenClosestBox();
    }
}

Routine SledgehammerFinish::KnockLoose() {
    // Ends with the arrival, so blocks that the marker passes in the last kArrived units of its
    // climb stay on.
    while (!_opened) {
        const float height = _handle->Position().y;
        // The block that takes a fallen one's place waits for the next step, which staggers the two halves of a
        // pair.
        for (std::size_t i = 0; i < _cutedBlocks.size(); ++i) {
            if (_cutedBlocks[i]->Position().y >= height) continue;
            KnockOff(*_cutedBlocks[i]);
            _cutedBlocks.erase(_cutedBlocks.begin() + static_cast<std::ptrdiff_t>(i));
        }
        for (const Ref<SledgehammerFinishBox>& box : _boxes) {
            if (box->Owner().Position().y < height) box->LeftBehind();
        }
        co_await NextStep();
    }
}

void SledgehammerFinish::KnockOff(Object& block) {
    const float side = block.LocalPosition().x > 0 ? 1 : -1;
    RigidBody& body = block.Add<RigidBody>();
    body.AddForce(kRight * (2000 * side));
    body.AddTorque(kForward * (-100 * side));
    _aSMRController->PlayCutSound();
}

void SledgehammerFinish::OpenClosestBox() {
    if (std::exchange(_opened, true)) return;
    const Vec3 marker = _handle->Position();
    Ref<SledgehammerFinishBox> closest;
    float least = kFarthestBox;
    for (const Ref<SledgehammerFinishBox>& box : _boxes) {
        const Vec3 at = box->Owner().Position();
        // With the marker at 40, a box at 36 is passed over, and one at 34 can be chosen.
        if (at.y >= marker.y - kClearance) continue;
        if (!closest || Distance(at, marker) < least) closest = box;
        least = std::min(least, Distance(at, marker));
    }
    if (closest) closest->Open();
}

void SledgehammerTarget::Strike() {
    const float miss = std::abs(Control::Instance->Owner().Position().x - Owner().Position().x);
    // A miss equal to a ring's reach still counts as inside it. With reaches of 1, 2 and 4, a miss
    // of 1.5 lies in two of three, a power of about 0.67. The list must not be empty, as its size
    // is the divisor.
    const auto hit = std::ranges::count_if(_rings, [miss](float reach) { return miss <= reach; });
    _finish->SetFinish(static_cast<float>(hit) / static_cast<float>(_rings.size()));
}

}  // namespace bv
