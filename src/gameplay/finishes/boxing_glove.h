#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace bv {

class Animator;

/// Punches at odd moments, with feints between. When it catches the hero, the level ends on its reward.
class BoxingGlove final : public Component {
public:
    Ref<Animator> _gloveAnimator;  // with the triggers "Hit" and "FakeHit"
    int _reward = 0;
    Event<> knockedOut;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    Routine Punch();
    Routine KnockOut();

    bool _finished = false;
};

/// Sees to it that a hero who has landed between the gloves, or beyond them, does not slip past.
class BoxingRing final : public Component {
public:
    std::vector<Ref<Object>> _marks;  // where he stands to be hit

    void SquareUp() { Run(StepToNearestMark()); }

private:
    Routine StepToNearestMark();
};

}  // namespace bv
