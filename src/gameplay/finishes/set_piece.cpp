/*
 * Takes the hero out of play for the larger finishes and frames him together with the set piece.
 * The catcher dismounts him on touch or after a delay, and then raises its event. The view keeps a
 * smoothed stretch of the level in the picture, and blends the camera head between its home pose
 * and a turned one as the hero passes the object or goes back.
 */
#include "gameplay/finishes/set_piece.h"

#include "engine/core/curve.h"
#include "gameplay/finishes/simple_finish.h"
#include "gameplay/finishes/takeover.h"
#include "gameplay/player/cam_move.h"
#include "gameplay/player/control.h"

namespace bv {
namespace {

constexpr float kRoomForHero = 11;
constexpr float kViewWidth = 0.54f;  // at a distance of 1, in the narrowest window

}  // namespace

void DismountHero() {
    Control& hero = *Control::Instance;
    SecureLevel();
    // If he is no longer under the stick's parent, there is nothing to hand over.
    if (hero.Owner().IsWithin(*hero.StickParent)) hero.HandOver();
    hero.ParticleCube2->SetActive(false);
    StopHero();
}

void HeroCatcher::OnTriggerEnter(Collider& other) {
    if (!HeroOf(other)) return;
    if (_delay == 0) return Catch();
    After(_delay, [this] { Catch(); });
}

void HeroCatcher::Catch() {
    // Tested here rather than on touch, so that a finish or a failure during the delay takes
    // precedence.
    if (Control::Instance->_finished || Control::Instance->Failed()) return;
    DismountHero();
    _caught();
}

void SetPieceView::CloseIn(float reach) {
    // Worked out once, from where he is now. With the object at 20, him at 30 and a reach of 8,
    // the stretch is 22 to 38, but OnAnimate still keeps 11 units clear on both sides and shows 19
    // to 41.
    const float hero = Control::Instance->Owner().Position().x - Owner().Position().x;
    _from = hero - reach;
    _to = hero + reach;
}

void SetPieceView::OnStart() {
    _homePosition = CamMove::Instance->_camHead->LocalPosition();
    _homeRotation = CamMove::Instance->_camHead->LocalRotation();
    _shown = Owner().Position().x + Vec2(0, _to);
}

void SetPieceView::OnAnimate() {
    const float origin = Owner().Position().x, hero = Control::Instance->Owner().Position().x;
    // Once he goes back, the work continues until the weight is down to 0, so that the camera gets
    // home.
    if (hero < origin && _weight == 0) return;
    // A full swing takes about 50 calls.
    _weight = MoveTowards(_weight, hero < origin ? 0.f : 1.f, 0.02f);
    const Vec2 wanted(std::min(origin + _from, hero - kRoomForHero), std::max(origin + _to, hero + kRoomForHero));
    // It widens quickly, so as not to lose him, and narrows at leisure.
    _shown.x = Lerp(_shown.x, wanted.x, wanted.x < _shown.x ? 0.2f : 0.04f);
    _shown.y = Lerp(_shown.y, wanted.y, wanted.y > _shown.y ? 0.2f : 0.04f);

    const CamMove& camera = *CamMove::Instance;
    // For a stretch of 40, half is 20, and with no turn the distance is 40 / 0.54, about 74.
    const float half = (_shown.y - _shown.x) / 2;
    // Seen at a slant, the near end is the one that would leave the picture.
    const float distance = half * (2 * Cos(_turn.y) / kViewWidth + Sin(_turn.y));
    const Vec3 middle(_shown.x + half - camera.Owner().Position().x, _lift, 0);
    const float blend = Eased(Ease::Smooth, _weight);
    camera._camHead->SetLocalPosition(Lerp(_homePosition, middle - Euler(_turn) * kForward * distance, blend))
        .SetLocalRotation(Lerp(_homeRotation, Euler(_turn), blend));
}

}  // namespace bv
