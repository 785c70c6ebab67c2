/*
 * Fills the rating dialog: a beating heart over a glow, an arc of five stars, a question, and the
 * buttons to rate or decline. The pop-up supplies the window and the positions of what is placed
 * straight on the screen.
 */
#include "content/ui/chest_show.h"
#include "content/ui/screens/frame_screens.h"
#include "localisation/tables/language_choice.h"
#include "screens/screens/rating.h"

namespace bv {

using namespace ui;

void BuildRateUsScreen(Object& screen, MorvenexScreensManager& manager) {
    manager._rateUsScreenComponent = screen.Add<RateUsScreen>();
    const PopUp popUp = AddPopUp(screen, {700, 700}, "");
    Icon(popUp.window, "Glow", "glow", Top(0, 0, 520, 520), kSunlight.WithAlpha(0.7f));
    Pulse(Icon(popUp.window, "Heart", "heart", Top(0, 0, 220, 220), kRed).Owner(), 0.1f);
    // Squaring i bends the row: y is 318 in the middle, 325 beside it and 346 at the ends. Tilt
    // runs from 14 to -14, and the PopIn time from 0.27 to 0.63, left to right.
    for (int i = -2; i <= 2; ++i) {
        Object& star = Icon(popUp.window, "Star", "star", Top(120.f * i, 318 + 7.f * i * i, 112, 112)).Owner();
        PopIn(star.SetLocalRotation(Euler(0, 0, -7.f * i)), 0.45f + 0.09f * i);
    }
    Part(ChunkyButton(screen, "Button_RateUs", popUp.At(0, 496, 520, 134), kGreen, {"RATE US"}).Owner(),
         Entrance::Rise);
    Part(Text(screen, "Question", MorvenexL10NFactory::Create()->LoveThisGameQ(), popUp.At(0, 184, 620, 124),
              Plain(44))
             .Owner(),
         Entrance::Rise);
    Part(TextButton(screen, "Button_NotNow", popUp.At(0, 620, 420, 96), "NOT NOW", kSoftInk).Owner(),
         Entrance::Rise);
    MainPreset(screen);
}

}  // namespace bv
