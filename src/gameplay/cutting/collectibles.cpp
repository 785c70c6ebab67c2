/*
 * Handles what is picked up in a level: crystals, whose count is kept in the preferences, and a
 * key that is recorded by level number. PickUp either ends a crystal at once or knocks it loose to
 * be counted on the ground, and both ways lead to FinalEffect. Separate flags let the release and
 * the count happen once each.
 */
#include "gameplay/cutting/collectibles.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "engine/scene/prefab.h"
#include "gameplay/player/control.h"
#include "gameplay/player/stick.h"
#include "gameplay/sound/sound_controller.h"
#include "platform/storage/preferences.h"
#include "progression/missions/missions_container.h"
#include "screens/framework/screens_manager.h"

namespace bv {
namespace {

constexpr const char* DiamondProperty = "LevelDiamonds";
constexpr const char* kKeyLevel = "KeyPicedUpLevel";

}  // namespace

int LevelDiamonds::Count() {
    return Prefs().GetInt(DiamondProperty);
}

void LevelDiamonds::Reset() {
    Prefs().SetInt(DiamondProperty, 0);
}

int LevelDiamonds::RewardFor(int amount, bool multiplication) {
    // With 20 crystals, an amount of 3 gives 60 when multiplying and 3 otherwise.
    return multiplication ? SaturatingMultiply(Count(), amount) : amount;
}

void Diamond::OnStart() {
    if (!_counterObj) _counterObj = Owner().FindChild("DiamondCounterObject");
    const Ref<Animator> animator = Owner().Get<Animator>();
    animator->SetEnabled(false);
    // _canFall is read here, so a change made after the start no longer affects whether the
    // animation begins.
    if (!_canFall) After(_animatorTimer, [animator] { animator->SetEnabled(true); });
}

void Diamond::PickUpIfCrystal(const Collider& other) {
    if (other.Tag() == "Diamond" || other.Tag() == "DiamondTypeFinish") other.Owner().Get<Diamond>()->PickUp();
}

void Diamond::PickUp() {
    // The flag is set before the event goes out, so CutableDiamond takes a crystal off its
    // obstacle's count only once, however many colliders touch it.
    if (std::exchange(_pickedUp, true)) return;
    releasedCrystal();
    _canFall ? SetForce() : FinalEffect(true);
}

void Diamond::SetForce() {
    // Leaving the parent lets the body move on its own, and losing the tag keeps PickUpIfCrystal
    // from matching it again.
    RigidBody& body =
        Owner().SetParent(nullptr).SetLayer(Layers::kCutPiece).SetTag("Untagged").GetOrAdd<RigidBody>();
    body.angularDrag = 9;
    body.AddForce({0, 1000, -2000});
    for (const Vec3& axis : {kUp, kRight}) body.AddTorque(axis * static_cast<float>(Random().Range(0, 10000)));
    Stick::Instance->SetDrag();
}

// Landing counts a crystal even if PickUp was not called before; FinalEffect then marks it as
// picked up, so a later touch does nothing.
void Diamond::OnTriggerEnter(Collider& other) {
    if (other.Tag() == "Ground") FinalEffect(false);
}

void Diamond::FinalEffect(bool haptic) {
    if (std::exchange(_counted, true)) return;
    Prefs().SetInt(DiamondProperty, SaturatingAdd(LevelDiamonds::Count(), 1));
    // The counter leaves its parent first, so that clearing its local rotation sets it straight in
    // the world and hiding the crystal cannot hide it too.
    _counterObj->SetParent(nullptr).SetLocalRotation({}).SetActive(true);
    FindOn<DiamondParticleController>("DiamondParticleController")->PlayParticle(Owner().Position());
    SoundController::Instance->CrystalSound(haptic);
    _pickedUp = true;
    _diamondObj->SetActive(false);
    // With nothing left to see or to touch, it need not lie in the way of rays, or go on falling.
    Destroy(Owner().Get<Collider>());
    Destroy(Owner().Get<RigidBody>());
}

void DiamondParticleController::OnStart() {
    Object& first = Owner().Child(0);
    _particle = {first.Get<ParticleSystem>()};
    while (_particle.size() < ParticlesOnStart)
        _particle.push_back(Clone(first, {.parent = Owner()}).Get<ParticleSystem>());
}

void DiamondParticleController::PlayParticle(const Vec3& position) {
    // The order only grows, and the remainder picks the system: the sixth call has order 5 and
    // takes system 0 again, cutting into the oldest sparkle if that still plays.
    ParticleSystem& particles = *_particle.at(_particleOrder++ % ParticlesOnStart);
    particles.Owner().SetPosition(position);
    particles.Play();
}

void ChestRoomKey::OnStart() {
    // A stored level of 7 removes the key from levels 1 to 7 and leaves it in level 8.
    if (_baseWrapper->GetInt(kKeyLevel, 0) >= _baseWrapper->GetCurrentLevel()) Destroy(Owner());
}

void ChestRoomKey::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) PickUp();
}

void ChestRoomKey::PickUp() {
    if (std::exchange(_pickedUp, true)) return;
    MissionsContainerMono::Report(DailyMissionsEvent::CollectedKeys);
    Stick::Instance->SetDrag();
    _bacgroundAniamtion->SetActive(true);
    After(2, [this] { _bacgroundAniamtion->SetActive(false); });
    // Stored at the moment of pick-up, so that playing the level again finds the key gone in
    // OnStart.
    _baseWrapper->SetInt(kKeyLevel, _baseWrapper->GetCurrentLevel());
    _keyObject->SetActive(false);
    _particle->Play();
    _scenManager->AddChestRoomKey();
    SoundController::Instance->PlayKeySound();
}

}  // namespace bv
