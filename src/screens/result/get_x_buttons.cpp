/*
 * Works out the multipliers of the reward buttons and writes their captions. SetText hands a
 * button its text and font, and must come first, since later rewrites start from the caption it
 * saved. The multiplier is a live value that the page reads after a click, so a form that changes
 * it over time has to stop by then.
 */
#include "screens/result/get_x_buttons.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "screens/result/final_screen_custom.h"

namespace bv {
namespace {

Label& CaptionOf(const Component& button) {
    return *button.Owner().GetInChildren<Label>(Among::All);
}

void Copy(const Label& from, Label& to) {
    to.text = from.text;
    to.style.font = from.style.font;
}

int MultiplierFor(int result) {
    // A result of 499 gives 15, 500 and 999 give 10, and 1000 gives 5.
    if (result >= 1000) return 5;
    return result < 500 ? 15 : 10;
}

}  // namespace

int GetXButtonBase::Result() const {
    return Owner().GetInParent<FinalScreenCustom>()->DiamondResult();
}

void GetXButtonBase::CopyCaption(const Label& label) {
    _caption = label.text;
    Copy(label, CaptionOf(*this));
}

void GetXButtonBase::WriteMultiplier() {
    // Building on the saved caption keeps rewrites from piling up: "GET x5" becomes "GET x4", not
    // "GET x5 x4".
    CaptionOf(*this).text = _caption + " x" + std::to_string(multiplier);
}

void SimpleGetXButton::SetText(const Label& label) {
    CopyCaption(label);
    WriteMultiplier();
}

void DependentButtonGetX::CalculateMultiplier() {
    multiplier = MultiplierFor(Result());
}

void DependentButtonGetX::OnStart() {
    CalculateMultiplier();
    WriteMultiplier();
}

void DecreasingCoefficientOverTime::SetText(const Label& label) {
    // A click freezes the multiplier at what the player saw.
    Owner().Get<Button>()->onClick.Listen(*this, [this] { StopRoutines(); });
    multiplier = StartValue();
    CopyCaption(label);
    WriteMultiplier();
    Run(CountDown());
}

Routine DecreasingCoefficientOverTime::CountDown() {
    // From 5 down to 3 with a delay of 1, the label shows 4 after one second and 3 after two. A
    // start at or below the finish never steps.
    while (multiplier > finishMultiplier) {
        co_await Seconds(delay);
        --multiplier;
        WriteMultiplier();
        stepped();
    }
}

int DecreasingAndDependentButtonGetX::StartValue() const {
    // A result of 600 starts at 10 + 5 = 15.
    return MultiplierFor(Result()) + 5;
}

void ShowAmountButtonGetX::SetText(const Label& label) {
    CopyCaption(label);
    CaptionOf(*this).text = "+" + std::to_string(SaturatingMultiply(multiplier, Result()));
    // The no-thanks button must exist and have its own text by now, or this amount would be
    // overwritten. With a multiplier of 3 and a result of 40, the two read "+120" and "+40".
    CaptionOf(*Owner().Parent()->GetInChildren<SimpleNoThanksButton>()).text = "+" + std::to_string(Result());
}

void SimpleNoThanksButton::SetText(const Label& label) {
    Copy(label, CaptionOf(*this));
}

Routine SimpleNoThanksButton::AppearLate() {
    co_await Seconds(delay);
    Owner().Get<Animator>()->SetEnabled(true);
}

}  // namespace bv
