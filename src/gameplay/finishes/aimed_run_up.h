#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"

namespace bv {

/// The widget of the run-up: its animator swings a marker, and a tap stops it.
class FinalAimTask final : public Component, public PressReceiver {
public:
    float _maxXPoint = 1;  // how far the marker swings from the middle
    Ref<RectTransform> _handle;

    /// 100 in the middle, 0 at either end.
    float Force() const { return 100 - std::abs(_handle->AnchoredPosition().x) / _maxXPoint * 100; }
    void FinalTap();

private:
    void OnPointerDown(const PointerEvent&) override { FinalTap(); }
};

/// On a trigger. It stands the hero on a mark for one last blade, which is spun forward as hard as he aims well.
class FinishStart final : public Component {
public:
    static constexpr float kLeastForce = 30;

    Ref<FinalAimTask> _finalAimTask;
    Ref<Object> FinishBlock;  // goes when the run-up starts
    Ref<Object> FinishPoint;
    Event<> onMark, grown, thrown;

    void FinalHeighDone();
    void AimTaskDone(float force);

private:
    void OnTriggerEnter(Collider& other) override;
    Routine RunUp();

    bool Finished = false;
};

}  // namespace bv
