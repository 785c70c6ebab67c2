#pragma once

#include "engine/ui/label.h"
#include "screens/framework/base_screen_controller.h"
#include "screens/framework/ui_base_class.h"

namespace bv {

/// Counts the whole number in its object's label up or down, a tick at a time.
class DynamicChangeableNumber final : public UIBaseClass {
public:
    static constexpr float OneTickTime = 0.05f;
    static constexpr const char* ChangeAnimatorTrigger = "Twitch";

    Event<> OneTicEvent;

    Ref<TextGraphic> TextComponent() const { return _textComponent ? _textComponent : Owner().Get<TextGraphic>(); }
    void SetTextComponent(Ref<TextGraphic> text) { _textComponent = text; }
    const RoutineHandle& CorutineSetDelta() const { return _corutineSetDelta; }

    /// A count that is under way jumps to its end first, as it does when the object is deactivated.
    void SetDeltaNumber(float startTime, float processingTime, int deltaNumber, bool needPlus);
    void SetAnimatorTrigger();

private:
    void OnEnable() override;
    void OnDisable() override { FinishCount(); }
    Routine Count(float startTime, float processingTime);
    void FinishCount();
    void ShowNumber(int number);

    Ref<TextGraphic> _textComponent;
    RoutineHandle _corutineSetDelta;
    int _startNumber = 0, _deltaNumber = 0;
    bool _needPlus = false, _counting = false;
};

/// Shows the crystal balance in its object's label when it starts.
class DiamondNumber final : public BaseScreenController {
    void OnStart() override;
};

}  // namespace bv
