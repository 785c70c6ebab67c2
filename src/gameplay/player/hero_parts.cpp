/*
 * Keeps the places where blades began and puts the hero back on them, and runs the small effects
 * on his body. Control records a place as each blade starts and asks for a return at a revive.
 * HeroPose works apart from that: it tells riding from freedom by whether the hero is parented
 * under the blade.
 */
#include "gameplay/player/hero_parts.h"

#include "engine/core/clock.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "gameplay/player/stick.h"
#include "gameplay/sound/music.h"
#include "services/config/morvenex_config.h"

namespace bv {

void ReturningPlayerToGameMono::OnStart() {
    _loopEnable = FindOn<LoopEnable>("LoopHandler");
}

void ReturningPlayerToGameMono::SetLastPosition(Object& hero) {
    _transformHero = hero;
    _lastPosition = _moves.emplace_back(hero.Position());
}

// After blades begun at A, B and C, successive calls lead to C, B and A, and further calls do
// nothing. _lastPosition stays at C throughout.
void ReturningPlayerToGameMono::ReturnHeroToPreviousPosition() {
    if (_moves.empty()) return;
    ReturnTo(_moves.back());
    _moves.pop_back();
}

void ReturningPlayerToGameMono::ReturnTo(const Vec3& position) {
    _loopEnable->PlayLoopWithSoundSettings();
    _transformHero->SetPosition(position).SetRotation({});
}

void ReturnParticle::ReturnParticlePlay() {
    Owner().Get<ParticleSystem>()->Play();
}

void WobblingHead::ActiveHead() {
    _wobblingHeadObj->SetActive(MorvenexRemoteConfigFactory::Create()->HeroWobblingHead());
}

void HeroPose::OnAnimate() {
    const Object& hero = *Owner().Parent();
    const bool riding = hero.IsWithin(Stick::Instance->Owner());
    _sinceFreed = riding ? 0 : _sinceFreed + Time().delta;
    _rotation = riding ? hero.Rotation() : Lerp(_rotation, Quat(), 0.25f);

    // Zero while he rides, as the time is held at 0. At 0.07 seconds after release it is about
    // 0.14, which makes him 1.14 high and 0.93 wide; the swing then dies away.
    const float squash = 0.22f * std::exp(-6 * _sinceFreed) * std::sin(22 * _sinceFreed);
    Owner().SetRotation(_rotation * upright).SetLocalScale({1 - squash / 2, 1 + squash, 1 - squash / 2});
}

}  // namespace bv
