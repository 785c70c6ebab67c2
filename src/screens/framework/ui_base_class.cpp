/*
 * Takes a part of a screen out of view: through its animator's trigger when there is one, or at
 * once. The animated way deactivates the object after a fixed time, whatever state the animation
 * is in.
 */
#include "screens/framework/ui_base_class.h"

#include <algorithm>

namespace bv {

void UIBaseClass::Hide() {
    const Ref<Animator> animator = Owner().Get<Animator>();
    if (!CheckAnimatorTrigger(HideAnimatorTrigger, animator)) {
        Owner().SetActive(false);
        return;
    }
    // A second exclusive show must not play the animation again from full view.
    if (animator->State() != HideAnimatorTrigger) animator->SetTrigger(HideAnimatorTrigger);
    // These 0.2 seconds must stay below the screens manager's 0.3, after which the whole screen is
    // deactivated.
    Run(DeactivateWhenHidden());
}

bool UIBaseClass::CheckAnimatorTrigger(std::string_view triggerName, Ref<Animator> objectAnimator) const {
    return Owner().ActiveInHierarchy() && objectAnimator &&
           std::ranges::count(objectAnimator->Parameters(), triggerName, &Animator::Parameter::name) > 0;
}

Routine UIBaseClass::DeactivateWhenHidden() {
    co_await Seconds(kHideSeconds);
    Owner().SetActive(false);
}

}  // namespace bv
