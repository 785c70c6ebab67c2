/*
 * Sets off obstacles that play out over time, each from an event: a diamond's release, a full cut
 * or a first touch. The handlers start routines that wait between steps. Flags keep the crystal
 * shower and the crumbling from starting twice.
 */
#include "gameplay/obstacles/crystal_rush.h"

#include "gameplay/cutting/collectibles.h"
#include "gameplay/cutting/cube_groups.h"
#include "gameplay/player/control.h"

namespace bv {

void BigCrystal::OnWake() {
    Owner().Get<Diamond>()->releasedCrystal.Listen(*this, [this] { Release(); });
}

void BigCrystal::Release() {
    if (std::exchange(isRelease, true)) return;
    for (int i = 0; i <= CountLittleDiamonds; ++i) {
        // The copies all start at the big crystal's own position; Scatter shifts each one before
        // its random wait.
        Run(Scatter(Instantiate(littleCrystal, {.position = Owner().Position(), .rotation = Quat()})));
    }
}

Routine BigCrystal::Scatter(Ref<Object> crystal) {
    crystal->SetPosition(crystal->Position() + Random().InBox(Vec3(MaxRandomizePosition)));
    co_await RealSeconds(Random().Range(0.f, RandomDelayInstanceCrystals));
    Diamond& diamond = *crystal->Get<Diamond>();
    diamond.SetCanFall(true);
    diamond.PickUp();
}

void Dice::OnStart() {
    Owner().Parent()->Get<FullCutedObstacle>()->_rewardEvent.Listen(*this, [this] { Run(Roll()); });
}

Routine Dice::Roll() {
    constexpr int kDegreesPerStep = 5;
    // Range leaves out its upper bound, as Shuffle's indexing relies on, so the turn is 90, 180 or
    // 270 degrees, taken in 18, 36 or 54 steps.
    const int turn = 90 * Random().Range(1, 4);
    Owner().Rotate({0, 180 * Random().Range(0, 3), 0});
    for (int turned = 0; turned < turn; turned += kDegreesPerStep) {
        co_await NextStep();
        Owner().Rotate({0, 0, kDegreesPerStep});
    }
    Owner().Get<RigidBody>()->SetKinematic(false);
}

void CrushPlatform::OnCollisionEnter(const Collision& collision) {
    if (IsPlayer(collision.other) && std::exchange(_isFirst, false)) Run(Crumble());
}

Routine CrushPlatform::Crumble() {
    crumbling();
    // Shuffle reorders _rigidbodies itself, so the list must not change while this loop waits.
    for (const Ref<RigidBody>& piece : Shuffle(_rigidbodies)) {
        piece->SetKinematic(false);
        co_await Seconds(Random().Range(MinDelay, MaxDelay));
    }
    crumbled();
}

}  // namespace bv
