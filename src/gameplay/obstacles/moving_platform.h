#pragma once

#include "engine/physics/collider.h"

namespace bv {

/// The trigger on a moving platform. It gives the hero a firm place to be revived at.
class FailMovePlatform final : public Component {
public:
    Ref<Object> dotRespawn;

private:
    void OnTriggerEnter(Collider& other) override;

    bool _first = true;
};

/// The trigger at a moving platform's end, which sets the hero free of it.
class FinishObstacle final : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// The deck of a moving platform. The hero and the blade that touch it go along with its parent. It must have no
/// body of its own, or friction would carry them a second time.
class PlayerFixedPosition final : public Component {
    void OnStep() override;
    void OnCollisionStay(const Collision& collision) override;

    bool _aboard = false;  // the hero stands on it, or grows a blade from it
};

}  // namespace bv
