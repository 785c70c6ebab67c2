/*
 * Describes the buttons of a result screen as prefabs: a name, and a function that dresses an
 * empty object. The offers share one gold look and differ in the component added last, whose
 * multipliers and delays are set here. The ways to decline start transparent and deaf to taps, and
 * fade in later.
 */
#include "content/sounds/result_clips.h"
#include "content/ui/screens/result_parts.h"
#include "screens/result/get_x_buttons.h"

namespace bv::ui {
namespace {

// The left button spans -360 to -20 and the right one 0 to 360, which leaves a gap of 20 between
// them.
const Place kLeftOfTwo = Centre(-190, -440, 340, 150), kRightOfTwo = Centre(180, -440, 360, 150);

// The form is returned so that the caller can set its numbers, which differ from one offer to the
// next.
template <class Form>
Form& Offer(Object& button, const Place& place = kOfferPlace) {
    MakeChunky(button, place, kGold, {"GET", "video"});
    Beckon(button);
    return button.Add<Form>();
}

template <class Form>
void CountdownOffer(Object& button, int start, int finish, float delay) {
    // This comes first, because it makes the "Text" child that is looked up below.
    auto& form = Offer<Form>(button);
    form.startMultiplier = start;
    form.finishMultiplier = finish;
    form.delay = delay;
    Object& text = *button.FindChild("Text");
    Animator& animator = text.Add<Animator>();
    SoundAt(animator.AddTriggeredState("Step").Scale(text, {{0, 1.25f}, {0.25f, 1, Ease::Out}}), 0, text,
            result_clips::Tick());
    // Each step of the count makes the number jump to 1.25 and settle within 0.25 s, with a tick.
    form.stepped.Add(animator, &Animator::SetTrigger, std::string("Step"));
}

/// Neither seen nor tapped until its animator is started.
void AppearLate(Object& button, float delay) {
    CanvasGroup& group = button.Add<CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    Animator& animator = button.Add<Animator>();
    animator.SetEnabled(false);
    // The call is at 0, so the button takes taps from the start of its fade, not from the end.
    animator.AddState("Show").Alpha(button, {{0, 0}, {0.25f, 1}}).Call(0, [group = Ref(group)] {
        group->blocksRaycasts = true;
    });
    button.Add<SimpleNoThanksButton>().delay = delay;
}

/// Ends the button's text with a crystal.
void AddCrystal(Object& button) {
    RectTransform& text = RectOf(*button.FindChild("Text"));
    // The text gives up 62 at its right edge to make room for the crystal.
    text.SetOffsets(text.OffsetMin(), text.OffsetMax() - Vec2(62, 0));
    Icon(button, "Crystal", "crystal", Right(54, 6, 64, 64));
}

}  // namespace

Animator& Beckon(Object& button) {
    Animator& animator = button.Add<Animator>();
    animator.AddState("Show").Scale(button, {{0, 0}, {0.32f, 1, Ease::Overshoot}});
    // The first and last keys are both 1, as is the end of "Show", so neither the change of state
    // nor the loop makes a jump.
    animator.AddState("Breathe").Scale(button, {{0, 1}, {0.55f, 1.045f}, {1.1f, 1}}).Loop();
    return animator.Then("Show", "Breathe");
}

std::vector<Prefab> GetXButtons() {
    const char* name = "Button_GetX";
    // Five entries share one name, so the name alone does not tell them apart.
    return {
        {name, [](Object& button) { Offer<SimpleGetXButton>(button).multiplier = 3; }},
        {name, [](Object& button) { Offer<DependentButtonGetX>(button); }},
        {name, [](Object& button) { CountdownOffer<DecreasingCoefficientOverTime>(button, 5, 2, 1.5f); }},
        {name, [](Object& button) { CountdownOffer<DecreasingAndDependentButtonGetX>(button, 0, 5, 1); }},
        {name,
         [](Object& button) {
             Offer<ShowAmountButtonGetX>(button, kRightOfTwo).multiplier = 3;
             AddCrystal(button);
         }},
        {"Button_Next",
         [](Object& button) {
             MakeChunky(button, kOfferPlace, kGreen, {"NEXT"});
             Beckon(button);
             button.Add<GetXNextOption>();
         }},
    };
}

std::vector<Prefab> NoThanksButtons() {
    return {
        {"NoThanks",
         [](Object& button) {
             MakeTextButton(button, kDeclinePlace, "NO THANKS");
             AppearLate(button, 0.7f);
         }},
        {"Amount",
         [](Object& button) {
             MakeChunky(button, kLeftOfTwo, kGreen, {"+0"});
             AddCrystal(button);
             AppearLate(button, 0);
         }},
    };
}

}  // namespace bv::ui
