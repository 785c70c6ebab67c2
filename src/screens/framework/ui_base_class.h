#pragma once

#include <string_view>

#include "engine/animation/animator.h"

namespace bv {

/// A part of a screen that leaves with an animation, if its animator has one.
class UIBaseClass : public Component {
public:
    static constexpr const char* HideAnimatorTrigger = "Hide";
    static constexpr float kHideSeconds = 0.2f;

    void Hide();
    /// Whether this is active, and the animator has a parameter of that name.
    bool CheckAnimatorTrigger(std::string_view triggerName, Ref<Animator> objectAnimator) const;

private:
    Routine DeactivateWhenHidden();
};

}  // namespace bv
