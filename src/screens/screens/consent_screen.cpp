/*
 * Reports a new player's first launch and consent to analytics and the player store, and opens the
 * privacy page from a link.
 */
#include "screens/screens/consent_screen.h"

#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "platform/backends/sheets.h"
#include "services/analytics/analytics_manager.h"

namespace bv {

void GDPRScreen::OnStart() {
    const Ref<AnalyticsManager> analytics = FindByType<AnalyticsManager>();
    GetElement("Button_Play")->Get<Button>()->onClick.Listen(*this, [this] { _playButtonEvent(); });
    // The tap passes through this event, so other listeners can act on the same consent.
    _playButtonEvent.Listen(*this, [this, analytics] {
        analytics->ConsentReceived();
        _baseWrapper->SignGDPR(true);
    });
    if (_baseWrapper->IsFirstLaunch()) {
        _baseWrapper->SetFirstLaunch();
        analytics->FirstLaunch();
    }
    if (_onlyFirstLounch) {
        // The screen stays active out of view, and no showing of the window is reported.
        Owner().SetPosition({0, 0, 1500});
    } else {
        analytics->ConsentWindowShown();
    }
}

void TextMeshLinkHandler::OnPointerClick(const PointerEvent& event) {
    if (!Owner().Get<RichLabel>()->LinkAt(event.position)) return;
    Use<Browser>().OpenAddress(privacyUrl);
    FindOn<AnalyticsManager>("AnalyticsManager")->ConsentMoreInformation();
}

}  // namespace bv
