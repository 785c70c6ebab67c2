#include "gameplay/obstacles/moving_platform.h"

#include "gameplay/player/control.h"
#include "gameplay/player/hero_parts.h"
#include "gameplay/player/stick.h"

namespace bv {

void FailMovePlatform::OnTriggerEnter(Collider& other) {
    if (HeroOf(other) && std::exchange(_first, false)) {
        other.Owner().Get<ReturningPlayerToGame>()->SetLastPosition(dotRespawn->Position());
    }
    if (other.Owner().Get<Stick>()) other.Owner().SetParent(nullptr);
}

void FinishObstacle::OnTriggerEnter(Collider& other) {
    const Ref<Control> hero = HeroOf(other);
    if (!hero) return;
    hero->Dismount();
    Stick::Instance->Owner().SetParent(nullptr);
    Owner().Get<BoxCollider>()->SetEnabled(false);
}

void PlayerFixedPosition::OnCollisionStay(const Collision& collision) {
    if (!IsPlayer(collision.other)) return;
    Object& rider = collision.other.Body()->Owner();
    if (!rider.Parent()) rider.SetParent(Owner().Parent());
    // On a deck that moves he would never be found at rest, so the move ends as he touches down.
    if (Stick::Instance->end == collision.other.Owner()) Control::Instance->Dismount();
}

/// A blade rides along while it grows from the deck, and is let go when it is released or taken away.
void PlayerFixedPosition::OnStep() {
    const Control& hero = *Control::Instance;
    const Ref<Object> platform = Owner().Parent();
    Object& blade = Stick::Instance->Owner();
    if (hero.IsGrowing()) {
        if (_aboard && !blade.Parent()) blade.SetParent(platform);
        return;
    }
    if (blade.Parent() == platform && (_aboard || hero.BladeLength() == 0)) blade.SetParent(nullptr);
    _aboard = hero.Owner().Parent() == platform;
}

}  // namespace bv
