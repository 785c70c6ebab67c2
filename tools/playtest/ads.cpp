/*
 * Deals with ads and sheets by tapping their buttons through the session. Watching waits out the
 * ad's remaining seconds and then closes it.
 */
#include "playtest/ads.h"

#include "engine/core/log.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace bv::ads {
namespace {

constexpr float kPatienceSeconds = 2;

void AwaitAd(Session& session) {
    if (!session.WaitUntil([] { return Open().has_value(); }, kPatienceSeconds)) Throw("No ad is open");
}

}  // namespace

std::optional<AdKind> Open() {
    return HouseAds::Current().OpenCard();
}

void Watch(Session& session) {
    AwaitAd(session);
    session.Wait(HouseAds::Current().SecondsLeft());
    Close(session);
}

void Close(Session& session) {
    AwaitAd(session);
    session.Tap("AdCard/Button_Close");
}

void FailNextShow() {
    HouseAds::Current().FailNextShow();
}

bool SheetOpen() {
    return !sight::FindActive("Sheet/Panel/Button_Close").empty();
}

// Does not wait for a sheet to appear, so ask SheetOpen() first, as the bot does.
void CloseSheet(Session& session) {
    session.Wait(0.4f);  // it pops in
    session.Tap("Sheet/Panel/Button_Close");
}

}  // namespace bv::ads
