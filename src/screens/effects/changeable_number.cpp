/*
 * Counts a label's number by a given delta, in ticks. SetDeltaNumber ends any earlier count, takes
 * its start from the label's text and runs Count, or writes the end at once if the object is
 * inactive. A new count and a disabling both go through FinishCount, and _counting tells it
 * whether an end number is still due.
 */
#include "screens/effects/changeable_number.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace bv {
namespace {

std::optional<int> ParseShown(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    return ParseNumber<int>(text);
}

}  // namespace

void DynamicChangeableNumber::OnEnable() {
    _textComponent = Owner().Get<TextGraphic>();
    // Reported here, since SetDeltaNumber would quietly count from 0.
    if (!ParseShown(_textComponent->text)) Throw("\"{}\" is not a whole number", _textComponent->text);
}

void DynamicChangeableNumber::SetDeltaNumber(float startTime, float processingTime, int deltaNumber,
                                             bool needPlus) {
    _needPlus = needPlus;
    // This must come before the label is read. A count from 100 to 150 caught at 120 is first set
    // to 150, so the new one starts there and no delta is lost.
    FinishCount();
    _startNumber = ParseShown(TextComponent()->text).value_or(0);
    _deltaNumber = deltaNumber;
    _counting = true;
    if (Owner().ActiveInHierarchy()) {
        _corutineSetDelta = Run(Count(startTime, processingTime));
    } else {
        FinishCount();
    }
}

Routine DynamicChangeableNumber::Count(float startTime, float processingTime) {
    const auto delta = static_cast<float>(_deltaNumber);
    // A delta of 100 in 1 second gives 20 ticks of 5. The loop makes one pass more, which shows
    // the exact sum. A delta of 0 is kept out of the division and gets a single pass.
    const float part = _deltaNumber == 0 ? 0 : delta / (processingTime / OneTickTime);
    const int parts = _deltaNumber == 0 ? 0 : static_cast<int>(delta / part);
    auto current = static_cast<float>(_startNumber);
    co_await Seconds(startTime);
    for (int i = 0; i <= parts; ++i) {
        current += part;
        // The last number is worked out in whole numbers, as a float loses the last digits of a large balance.
        _counting = i < parts;
        ShowNumber(_counting ? Saturate(static_cast<std::int64_t>(current))
                             : SaturatingAdd(_startNumber, _deltaNumber));
        co_await Seconds(OneTickTime);
        SetAnimatorTrigger();
        OneTicEvent();
    }
}

void DynamicChangeableNumber::FinishCount() {
    _corutineSetDelta.Stop();
    // Clearing the flag makes the end number be written once; a count that has shown its last
    // number leaves the label alone.
    if (std::exchange(_counting, false) && TextComponent()) ShowNumber(SaturatingAdd(_startNumber, _deltaNumber));
}

void DynamicChangeableNumber::ShowNumber(int number) {
    TextComponent()->text = (_needPlus ? "+" : "") + std::to_string(number);
}

void DynamicChangeableNumber::SetAnimatorTrigger() {
    const Ref<Animator> animator = Owner().Get<Animator>();
    if (CheckAnimatorTrigger(ChangeAnimatorTrigger, animator)) animator->SetTrigger(ChangeAnimatorTrigger);
}

void DiamondNumber::OnStart() {
    Owner().Get<TextGraphic>()->text = std::to_string(_baseWrapper->GetCurrencyAmount());
}

}  // namespace bv
