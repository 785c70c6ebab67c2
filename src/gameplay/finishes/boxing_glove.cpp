/*
 * Punches on a random timer until the level moves on, and knocks the hero away when the glove's
 * trigger meets him. The ring meanwhile slides him towards a mark where the glove can reach him.
 * The two are linked through the kinematic state of the hero's body: once the knock-out clears it,
 * the ring's loop lets go.
 */
#include "gameplay/finishes/boxing_glove.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "gameplay/cutting/collectibles.h"
#include "gameplay/finishes/set_piece.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/cam_move.h"
#include "gameplay/player/control.h"

namespace bv {
namespace {

constexpr float kLatestFeint = 0.5f;  // seconds before a punch
constexpr float kKnockback = 20;

}  // namespace

void BoxingGlove::OnStart() {
    LevelDiamonds::Reset();
    Run(Punch());
}

Routine BoxingGlove::Punch() {
    while (true) {
        float hit = Random().Range(1.f, 2.f), feint = Random().Range(1.f, 2.f);
        while (hit > 0) {
            co_await NextStep();
            hit -= kTickSeconds;
            feint -= kTickSeconds;
            // A feint due too close to the punch is held back: with hit 1.8 and feint 1.2 it plays
            // about 0.6 seconds ahead, but with hit 1.4 and feint 1.0 it is dropped.
            if (feint > 0 || hit <= kLatestFeint) continue;
            _gloveAnimator->SetTrigger("FakeHit");
            // A round lasts two seconds at most, so 100 rules out a second feint before the next
            // draw.
            feint = 100;
        }
        _gloveAnimator->SetTrigger("Hit");
    }
}

void BoxingGlove::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other) || !HeroArrives(other)) return;
    if (!std::exchange(_finished, true)) Run(KnockOut());
}

Routine BoxingGlove::KnockOut() {
    Owner().Get<SphereCollider>()->SetEnabled(false);
    DismountHero();
    Object& hero = Control::Instance->Owner().SetTag("Untagged").SetParent(nullptr);
    // DismountHero has just made the body kinematic, and such a body ignores impulses, so this has
    // to come before AddForce.
    RigidBody& body = hero.Get<RigidBody>()->SetKinematic(false);
    body.constraints = Freeze::kNothing;
    body.AddForce(-kForward * kKnockback, ForceMode::Impulse);
    CamMove::Jolt();
    knockedOut();
    co_await Seconds(0.7f);
    FindOn<GameManager>("GameManager")->FinalState(_reward);
}

Routine BoxingRing::StepToNearestMark() {
    Object& hero = Control::Instance->Owner();
    const auto away = [&hero](const Ref<Object>& mark) { return Distance(mark->Position(), hero.Position()); };
    // There must be at least one mark, as the minimum of an empty range is undefined.
    const Vec3 mark = std::ranges::min(_marks, {}, away)->Position();
    // A punch sets his body free.
    while (hero.Get<RigidBody>()->Kinematic()) {
        hero.SetPosition(Lerp(hero.Position(), mark, 0.12f));
        co_await NextStep();
    }
}

}  // namespace bv
