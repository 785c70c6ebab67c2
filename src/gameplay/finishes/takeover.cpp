/*
 * Gives finishes the steps for taking over from play: telling whether the hero has arrived,
 * securing the level, ending his flight, clearing the scenery and posing the camera. The functions
 * keep no state of their own and act on the shared hero, blade and camera.
 */
#include "gameplay/finishes/takeover.h"

#include "engine/scene/find.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/cam_move.h"
#include "gameplay/player/control.h"
#include "gameplay/player/stick.h"

namespace bv {

bool HeroArrives(const Collider& collider) {
    const Ref<Control> hero = HeroOf(collider);
    return hero && !hero->Failed();
}

void SecureLevel() {
    FindOn<GameManager>("GameManager")->SecureLevel();
}

void EndFlight() {
    if (Stick::Instance->Body().Kinematic()) return;  // it has stuck, and stays as the picture of the throw
    CamMove::Instance->SetTarget(Control::Instance->Owner());
    Control::Instance->HandOver();
    CamMove::Jolt();
}

bool BladeIsStill() {
    const RigidBody& blade = Stick::Instance->Body();
    return std::abs(blade.AngularVelocity().z) < 0.5f && std::abs(blade.Velocity().x) < 0.5f;
}

void HideSceneryNear(const Vec3& point) {
    constexpr float kClearing = 150;
    for (const Ref<Object>& piece : FindByTag("Background")->Children()) {
        const Vec3 away = piece->Position() - point;
        // Height is left out of the distance. A piece 90 away along x and 120 along z is exactly
        // 150 off, and stays.
        if (std::hypot(away.x, away.z) < kClearing && piece->Tag() != "Fail") piece->SetActive(false);
    }
}

void FinishView::Take() {
    CamMove::Instance->_drumFinishPoint->SetLocalPosition(position);
    // This takes care of the position only; the angle is left to Turn.
    CamMove::Instance->SetDrumCameraPosition();
    Run(Turn());
}

bool FinishView::Settled() const {
    constexpr float kNearEnough = 0.9f, kLeftToTurn = 1;  // units, and degrees
    const Object& head = *CamMove::Instance->_camHead;
    // The dot product of two unit quaternions is the cosine of half the angle between them, hence
    // the halved limit below. The absolute value is needed because a quaternion and its negative
    // are the same rotation.
    const float cosine = std::abs(glm::dot(head.LocalRotation(), Euler(turn)));
    return Distance(head.LocalPosition(), position) <= kNearEnough &&
           cosine >= std::cos(glm::radians(kLeftToTurn / 2));
}

Routine FinishView::Turn() {
    const Ref<Object> head = CamMove::Instance->_camHead;
    while (!Near(head->LocalRotation(), Euler(turn))) {
        co_await NextStep();
        head->SetLocalRotation(Lerp(head->LocalRotation(), Euler(turn), 0.03f));
    }
}

}  // namespace bv
