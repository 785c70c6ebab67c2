#pragma once

#include "engine/physics/collider.h"

namespace bv {

class FinishView;

/// On the trigger before a turning drum. The drum's score blocks are wired to its two operations.
class DrumFinishTrigger final : public Component {
public:
    Ref<Object> _drumObj;
    Ref<FinishView> _view;

    void DisactiveHero();
    /// From now on the drum carries the blade and the hero along.
    void SetDrumAsStickParent();

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace bv
