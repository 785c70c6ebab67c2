/*
 * Builds the privacy notice: a pop-up with a badge, a well that holds the terms, and one button to
 * go on. AddConsent makes the parts and returns the screen's component, so that the caller decides
 * what its play event leads to; BuildPrivacyScreen ties it to the manager's HideGDPRScreen.
 */
#include "screens/screens/consent_screen.h"

#include "content/ui/screens/frame_screens.h"
#include "localisation/binders/text_binders.h"
#include "platform/backends/sheets.h"

namespace bv {

using namespace ui;

GDPRScreen& AddConsent(Object& screen, Ref<RichLabel> boundTerms) {
    const PopUp popUp = AddPopUp(screen, {740, 980}, "PRIVACY NOTICE");
    Object& badge = Shape(popUp.window, "Badge", Top(0, 176, 160, 160), kGreen.Lighter(0.2f), kRound).Owner();
    badge.Get<Image>()->bottomColor = kGreen.Darker(0.12f);
    Icon(badge, "Shield", "shield", Fill(26));
    PopIn(badge, 0.15f);

    Object& well = Shape(popUp.window, "Well", Fill(40, 214, 40, 282), kWell, 36).Owner();
    RichLabel& terms = RichText(well, "Text_Terms", "", Fill(32, 20, 32, 20), Plain(36));
    terms.raycastTarget = true;
    // The label starts empty. A null reference is allowed and just means that no CopiedText is
    // attached.
    if (boundTerms) terms.Owner().Add<CopiedText>().source = boundTerms;
    terms.Owner().Add<GdprTermsLocalization>();
    terms.Owner().Add<TextMeshLinkHandler>().privacyUrl = kPrivacyAddress;

    Part(ChunkyButton(screen, "Button_Play", popUp.At(0, 866, 520, 134), kGreen, {"CONTINUE"}).Owner(),
         Entrance::Rise);
    return screen.Add<GDPRScreen>();
}

void BuildPrivacyScreen(Object& screen, MorvenexScreensManager& manager, RichLabel& boundTerms) {
    AddConsent(screen, boundTerms)._playButtonEvent.Add(manager, &MorvenexScreensManager::HideGDPRScreen);
    MainPreset(screen);
}

}  // namespace bv
