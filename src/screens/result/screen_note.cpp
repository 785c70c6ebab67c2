#include "screens/result/screen_note.h"

#include "engine/core/random.h"

namespace bv {

void ScreenNote::Show(const Ref<Object>& note) {
    for (const Ref<Object>& child : _noteHolder->Children()) child->SetActive(child == note);
    const Ref<Object> chosen = EffectsRandom().Pick(_smiles);
    for (const Ref<Object>& smile : _smiles) smile->SetActive(smile == chosen);
    _smileAnimator->SetTrigger("Play");
    _noteAnimator->SetTrigger("Play");
}

void ScreenNote::SetStar() {
    for (const Ref<Object>& star : _starObjects) {
        if (star->ActiveInHierarchy()) continue;
        star->SetActive(true);
        After(2, [star] { star->SetActive(false); });
        return;
    }
}

void emojiHandler::SetEmoji(int current, int max) {
    const bool great = max > 0 && 100 * current / max > 80;
    _steck1->SetActive(great);
    _steck2->SetActive(!great);
    _anim->SetTrigger("SetSmile");
}

}  // namespace bv
