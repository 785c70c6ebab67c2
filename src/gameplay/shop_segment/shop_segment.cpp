/*
 * Takes the hero out of play when he or his blade enters a shop, opens its screen and carries him
 * to the middle of the store. OnTriggerEnter does this once and in order: he must stand on the new
 * blade before Transport attaches that blade to the moving point. _arrived is set when the ride
 * ends, and only then does an exit count as leaving. The ride and the floating characters share
 * Glide for their movement.
 */
#include "gameplay/shop_segment/shop_segment.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/scene/find.h"
#include "gameplay/cutting/collectibles.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/player/blade_builder.h"
#include "gameplay/player/cam_move.h"
#include "gameplay/player/control.h"
#include "gameplay/player/stick.h"
#include "progression/native_shop/native_shop.h"
#include "screens/framework/screens_manager.h"

namespace bv {
namespace {

constexpr float kFloatHeight = 4;

/// Takes two seconds.
Routine Glide(Ref<Object> object, Vec3 end, Curve curve) {
    const Vec3 start = object->Position();
    for (float t = Time().delta * 0.5f; t < 1; t += Time().delta * 0.5f) {
        object->SetPosition(Lerp(start, end, curve.At(t)));
        co_await NextFrame();
    }
    // The loop stops short of the end, so the exact place is set here. Float measures its next
    // stretch from this position and would drift otherwise.
    object->SetPosition(end);
}

void TellCamera(const char* trigger) {
    Camera::Main()->Owner().Get<Animator>()->SetTrigger(trigger);
}

}  // namespace

void NativeShopTrigger::OnStart() {
    LevelDiamonds::Reset();
}

void NativeShopTrigger::OnTriggerEnter(Collider& other) {
    // The exchange comes last, so that other colliders or a failed hero do not use up the single
    // entry.
    if (!IsPlayer(other) || Control::Instance->Failed() || std::exchange(_entered, true)) return;
    SecureLevel();
    TellCamera("ShopEnter");
    FindOn<MorvenexScreensManager>("MorvenexScreens")->ShowNativeShopScreen();
    FindOn<NativeShopMonoBehaviour>("NativeShopScreen")->OpenNativeShop(shopTypeIndex);
    StandOnBlade();
    Run(Transport());
    entered();
}

void NativeShopTrigger::StandOnBlade() {
    Control& hero = *Control::Instance;
    hero.HandOver();
    hero._finished = true;
    hero.CanTapToGrow = false;
    // Set after HandOver has cleared the old blade; from here a request to make the body dynamic
    // through ChangeRigidbodyKinematic leaves it kinematic.
    Stick::Instance->_forceStatic = true;
    hero.SetStickLong(OptimalPlayerHeight);
    hero.Owner().SetPosition(hero.Owner().Position() + kUp * OptimalSkinHeight);
}

Routine NativeShopTrigger::Transport() {
    Object& blade = Stick::Instance->Owner();
    Animator& rig = *transportPoint->Get<Animator>();
    rig.SetTrigger("BeginRotateTransport");
    // The point is brought to the blade first, so the glide begins where the hero already stands.
    blade.SetParent(transportPoint->SetPosition(blade.Position()));
    co_await Glide(transportPoint, midStorePoint->Position(), moveCubeCurve);
    rig.SetTrigger("BeginMoveTransport");
    CamMove::Instance->SetEnabled(false);
    _arrived = true;
}

// Standing him on the short blade may take him out for a moment, which is not leaving.
void NativeShopTrigger::OnTriggerExit(Collider& other) {
    if (!_arrived || !IsPlayer(other)) return;
    TellCamera("ShopExit");
    Owner().Get<BoxCollider>()->SetEnabled(false);
}

Routine NativeShopCharacterAnimation::Float() {
    for (float direction = 1;; direction = -direction) {
        // Measured from wherever the last stretch ended: from a height of 10 it goes to 14, then
        // back to 10, two seconds each way.
        const Vec3 end = Owner().Position() + kUp * (kFloatHeight * direction);
        co_await Glide(Owner(), end, _moveAnimationCurve);
    }
}

void NativeShopReceiver::UpdateBladeSkin(int index) {
    FindOn<BladeBuilder>("ScinObject")->ExampleUpdateBlade(index, true);
}

}  // namespace bv
