#pragma once

#include <vector>

#include "engine/animation/animator.h"

namespace bv {

/// Pops up words of praise and stars over the level. Its object is named "Panel_Notes".
class ScreenNote final : public Component {
public:
    Ref<Object> _noteHolder;
    Ref<Object> _stabbedNote, _rescuedNote;  // children of the holder
    std::vector<Ref<Object>> _smiles;
    Ref<Animator> _smileAnimator, _noteAnimator;
    std::vector<Ref<Object>> _starObjects;

    /// Empty while the game screen is not up.
    static Ref<ScreenNote> Shown();

    void SetStabbedNote() { Show(_stabbedNote); }
    void SetRescuedNote() { Show(_rescuedNote); }
    /// Shows one more star for two seconds, if one is free.
    void SetStar();

private:
    void Show(const Ref<Object>& note);
};

/// Marks a group of cubes, and has it commented on once the hero stands beyond it.
class PlayingGroup final : public Component {
    void OnStart() override { Run(AwaitHero()); }
    Routine AwaitHero();
};

/// Shows the sticker that comments on a group of cubes.
class emojiHandler final : public Component {
public:
    Ref<Animator> _anim;
    Ref<Object> _steck1, _steck2;  // for more than four fifths, and for less

    void SetEmoji(int current, int max);
};

}  // namespace bv
