/*
 * Makes crystals in a batch and sends them about. SetDiamonds fills the batch with inactive
 * objects, SetDiamondsPosition places them, and RunDiamondsFromPoint activates them and gives each
 * a goal, which its FlyingDiamond approaches step by step after a random wait. A run that destroys
 * its crystals on arrival also empties the batch. The sound goes through the shared Instance, so a
 * CrystalSoundController must have woken before the first run.
 */
#include "screens/effects/diamond_flight.h"

#include "engine/core/random.h"
#include "engine/ui/rect_transform.h"

namespace bv {
namespace {

// A crystal covers a share of the remaining way, so it nears its target without quite landing on
// it. At a speed of 0.13, one that is 100 away goes to 87, then 75.69, and counts as arrived after
// 24 steps.
constexpr float kArrivalDistance = 4;
constexpr float kFlightVolume = 0.5f;

}  // namespace

void CrystalSoundController::OnWake() {
    Instance = this;
    _soundController = Owner().GetOrAdd<AudioSource>();
}

void CrystalSoundController::PlaySound(int sound, float volume) {
    _soundController->volume = volume;
    // Any value other than Fly plays the crumbling sound.
    _soundController->PlayOneShot(static_cast<CrystalsSound>(sound) == CrystalsSound::Fly ? fly : crumbled);
}

void FlyingDiamond::OnEnable() {
    Owner().SetLocalScale(EffectsRandom().Range(_StartSize.x, _StartSize.y));
}

void FlyingDiamond::SetInMotion(float gap, bool destroyAfter, Vec3 target, float speed) {
    Run(StartCorutineMotion(gap, destroyAfter, target, speed));
}

Routine FlyingDiamond::StartCorutineMotion(float gap, bool destroyAfter, Vec3 target, float speed) {
    // Each crystal draws its own wait, so the batch spreads out instead of moving as one.
    co_await Seconds(EffectsRandom().Range(0.f, gap));
    // The last flight outranks a scattering that was asked for before it, whichever wait ends first.
    if (destroyAfter) StopRoutines();
    // Two motions at once would pull the crystal towards different targets.
    _lastMotion.Stop();
    _lastMotion = Run(Motion(destroyAfter, target, speed));
}

Routine FlyingDiamond::Motion(bool destroyAfter, Vec3 target, float speed) {
    while (Distance(Owner().Position(), target) > kArrivalDistance) {
        Owner().SetPosition(Lerp(Owner().Position(), target, speed));
        co_await NextStep();
    }
    if (destroyAfter) Destroy(Owner());
}

void DiamondFlightManager::SetDiamonds(int diamondsNumber) {
    Object& parent = onTopOfAll ? GetLastActiveParent() : Owner();
    for (int i = 0; i < diamondsNumber; ++i) {
        Object& diamond = Instantiate(_diamondPrefab, {.parent = parent});
        diamond.SetLocalPosition({}).SetLocalScale(1).SetActive(false);
        // These hang below an ancestor, perhaps, and need their own list so that OnDisable can
        // find them even after the batch has been emptied.
        if (onTopOfAll) _diamonds.emplace_back(diamond);
        _processedDiamonds.emplace_back(diamond);
    }
}

void DiamondFlightManager::SetDiamondsPosition(const Vec3& position) {
    for (const Ref<Object>& diamond : _processedDiamonds) diamond->SetPosition(position);
}

void DiamondFlightManager::SetDiamondPosOnCircle(float minRadius, float maxRadius) {
    for (const Ref<Object>& diamond : _processedDiamonds) {
        const float radius = EffectsRandom().Range(minRadius, maxRadius);
        diamond->SetPosition(diamond->Position() + GetRandomPointOnCircle(radius, 0));
    }
}

void DiamondFlightManager::RunDiamondsFromPoint(const Vec3& target, float speed, float gap, bool destroyAfter,
                                                float minRadius, float maxRadius, float zPos) {
    const CrystalsSound sound = destroyAfter ? CrystalsSound::Fly : CrystalsSound::Crumbled;
    CrystalSoundController::Instance->PlaySound(static_cast<int>(sound), kFlightVolume);
    const bool scatter = Near(target, Vec3());
    // A greatest radius of 0 means that none was given, and then minRadius is ignored too.
    const Vec2 radii = maxRadius != 0 ? Vec2(minRadius, maxRadius) : _randomRadius;
    for (const Ref<Object>& diamond : _processedDiamonds) {
        const Vec3 goal = scatter ? GetRandomPointOnCircle(EffectsRandom().Range(radii.x, radii.y), zPos) : target;
        diamond->SetActive(true).Get<FlyingDiamond>()->SetInMotion(gap, destroyAfter, goal, speed);
    }
    // These crystals destroy themselves on arrival, so a later run must not reach for them.
    if (destroyAfter) _processedDiamonds.clear();
}

Vec3 DiamondFlightManager::GetRandomPointOnCircle(float radius, float zPos) {
    const auto radians = static_cast<float>(EffectsRandom().Range(0, 360));
    // The helper object is moved and its position read back, which turns a point relative to its
    // parent into one that crystals can be given. Each call moves it again.
    return _emptyTransform->SetLocalPosition({std::cos(radians) * radius, std::sin(radians) * radius, zPos})
        .Position();
}

Object& DiamondFlightManager::GetLastActiveParent() const {
    // The climb returns the object it stops at: the first that is inactive, has no RectTransform
    // or has no parent.
    Ref<Object> object = Owner();
    while (object->ActiveSelf() && object->Get<RectTransform>() && object->Parent()) object = object->Parent();
    return *object;
}

void DiamondFlightManager::OnDisable() {
    if (!onTopOfAll) return;
    // Crystals under an ancestor would otherwise outlast this object's disabling.
    for (const Ref<Object>& diamond : _diamonds) Destroy(diamond);
    _diamonds.clear();
    _processedDiamonds.clear();
}

}  // namespace bv
