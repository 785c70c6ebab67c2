#pragma once

#include "content/ui/screen_kit.h"

// The screens round a level. Each function fills an empty screen.
namespace bv {

class FakeLoading;
class GDPRScreen;

/// Bound texts that are shown elsewhere: the missions' names by their ids under "MissionNames", and "Terms".
void BuildBoundTexts(Object& texts);
/// What stays while the screens change: the crystal balance.
void BuildReusableUI(Object& shared, MorvenexScreensManager& manager);

void BuildStartScreen(Object& screen);
void BuildGameScreen(Object& screen);
void BuildSettingsScreen(Object& screen, MorvenexScreensManager& manager);
void BuildRateUsScreen(Object& screen, MorvenexScreensManager& manager);
void BuildPrivacyScreen(Object& screen, MorvenexScreensManager& manager, RichLabel& boundTerms);

/// The game's name and emblem over a sky. No plain labels.
void BuildTitle(Object& title);
/// The bar, and its caption, which is a plain label.
FakeLoading& AddLoadingBar(Object& screen);
/// The privacy notice, with two plain labels and one rich one. The last copies `boundTerms`, if it is given.
GDPRScreen& AddConsent(Object& screen, Ref<RichLabel> boundTerms = nullptr);

}  // namespace bv
