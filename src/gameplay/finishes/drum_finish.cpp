/*
 * Takes the finish view when the player enters the trigger, and offers two operations for the
 * drum: one freezes the hero and his blade, the other hangs both on the drum so that they turn
 * with it.
 */
#include "gameplay/finishes/drum_finish.h"

#include "engine/scene/find.h"
#include "gameplay/finishes/simple_finish.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/player/control.h"
#include "gameplay/player/stick.h"

namespace bv {

void DrumFinishTrigger::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    _view->Take();
    Owner().Get<Collider>()->SetEnabled(false);
}

void DrumFinishTrigger::DisactiveHero() {
    Control::Instance->StopRoutines();
    StopHero();
    Stick& blade = *Stick::Instance;
    blade.DisactiveAnchor();
    blade._forceStatic = true;
    blade.ChangeRigidbodyKinematic(true);
}

void DrumFinishTrigger::SetDrumAsStickParent() {
    Ref<Object> nearest;
    // Pieces 1000 units or more from the drum are passed over. If none is nearer, the hero's root
    // is attached alone.
    float least = 1000;
    for (const Ref<Object>& visual : FindAllByTag("BladeBuilder")) {
        const float distance = Distance(visual->Position(), _drumObj->Position());
        if (distance >= least) continue;
        least = distance;
        nearest = visual;
    }
    if (nearest) nearest->SetParent(_drumObj);
    // The root is moved rather than the hero himself, so everything under it comes along.
    Control::Instance->Owner().Root().SetParent(_drumObj);
}

}  // namespace bv
