/*
 * Shows short praise over a level: a note with a random smile, a star for two seconds, and a
 * sticker once the hero has passed a group of cubes. Each group waits in a routine of its own,
 * then hands its cube count to the sticker handler.
 */
#include "screens/result/screen_note.h"

#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "gameplay/cutting/cutable_object.h"
#include "gameplay/player/control.h"

namespace bv {

Ref<ScreenNote> ScreenNote::Shown() {
    const Ref<Object> panel = FindByName("Panel_Notes");
    return panel ? panel->Get<ScreenNote>() : nullptr;
}

void ScreenNote::Show(const Ref<Object>& note) {
    for (const Ref<Object>& child : _noteHolder->Children()) child->SetActive(child == note);
    const Ref<Object> chosen = EffectsRandom().Pick(_smiles);
    for (const Ref<Object>& smile : _smiles) smile->SetActive(smile == chosen);
    _smileAnimator->SetTrigger("Play");
    _noteAnimator->SetTrigger("Play");
}

void ScreenNote::SetStar() {
    for (const Ref<Object>& star : _starObjects) {
        // A star still showing is skipped, so quick calls light different ones; when all are up,
        // the call does nothing.
        if (star->ActiveInHierarchy()) continue;
        star->SetActive(true);
        After(2, [star] { star->SetActive(false); });
        return;
    }
}

Routine PlayingGroup::AwaitHero() {
    constexpr float kInterval = 0.3f;
    const Ref<Control> hero = Control::Instance;
    const std::vector<Ref<CutableObject>> cubes = FinderDeepChildren::FindDeepChild(Owner());
    // A start far to the left, which a group without cubes keeps.
    float lastX = -100000;
    for (const Ref<CutableObject>& cube : cubes) lastX = std::max(lastX, cube->Owner().Position().x);

    while (hero->Owner().Position().x < lastX || !hero->Floored()) co_await Seconds(kInterval);
    while (hero->Owner().Get<RigidBody>()->Kinematic()) co_await Seconds(kInterval);
    const int count = static_cast<int>(cubes.size());
    // There is none once the game screen has gone.
    if (const Ref<emojiHandler> handler = FindByType<emojiHandler>()) handler->SetEmoji(count, count);
}

void emojiHandler::SetEmoji(int current, int max) {
    // Four of five gives exactly 80 and so the second sticker, five of six gives 83 and the first;
    // a maximum of 0 skips the division.
    const bool great = max > 0 && 100 * current / max > 80;
    _steck1->SetActive(great);
    _steck2->SetActive(!great);
    _anim->SetTrigger("SetSmile");
}

}  // namespace bv
