/*
 * Raises the image's opacity in fixed steps on enabling, and clears it before deactivating the
 * object.
 */
#include "screens/effects/dark_background.h"

namespace bv {

void DarkBackground::OnEnable() {
    _backGroundImage = Owner().Child(0).Get<Image>();
    // Emerge starts from the image's own opacity, so it is reset first.
    SetNewAlpha(0);
    Run(Emerge());
}

void DarkBackground::SetNewAlpha(float deltaAlpha) {
    _backGroundImage->color = _color.WithAlpha(std::max(deltaAlpha, 0.f));
}

Routine DarkBackground::Emerge() {
    _backGroundImage->Owner().SetActive(true);
    // With a limit of 0.5 and steps of 0.1, 0.5 still passes the test and the fade ends at 0.6.
    // The step must be above 0 for the loop to end.
    for (float alpha = _backGroundImage->color.a; _maxAlpha >= _backGroundImage->color.a;) {
        alpha += _dimmingSpeed;
        SetNewAlpha(alpha);
        co_await Seconds(0.01f);
    }
}

Routine DarkBackground::DisappearWait() {
    _backGroundImage->Owner().SetActive(true);
    if (_backGroundImage->color.a > 0) {
        co_await NextStep();
        SetNewAlpha(0);
        co_await NextStep();
    }
    Owner().SetActive(false);
}

}  // namespace bv
