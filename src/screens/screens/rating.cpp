/*
 * Decides when to ask for a rating, runs the dialog and opens the store. RateUsTimeTable answers
 * from the stored level and flag, and RateUsScreen handles the two buttons. A tap to rate hands
 * the store to a component on the root object, so the flow goes on after the dialog has closed.
 */
#include "screens/screens/rating.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "platform/backends/sheets.h"
#include "platform/device/device.h"
#include "services/analytics/analytics_manager.h"
#include "services/config/build_manifest.h"

namespace bv {

GooglePlayStore::GooglePlayStore() : _production(IsDistributionBuild()) {}

Routine GooglePlayStore::OpenAppPage() {
    if (!_production) {
        Use<Browser>().OpenAddress(
            fmt::format("{}/store/apps/details?id={}", kStoreAddress, Device::ApplicationIdentifier()));
        co_return;
    }
    // The review takes two requests, because launching it needs the ticket from the first. If the
    // first fails, the routine ends quietly and the player sees no review.
    const auto request = Use<ReviewClient>().RequestReviewFlow();
    co_await Until([&] { return request->done; });
    if (request->failed) co_return;
    const auto review = Use<ReviewClient>().LaunchReviewFlow(request->ticket);
    co_await Until([&] { return review->done; });
}

std::shared_ptr<Store> StoreFactory::CreateStore(const std::string&) {
    return std::make_shared<GooglePlayStore>();
}

namespace {

/// Holds the rating flows asked for below its object, which outlives the screens.
class RatingFlows final : public Component {
public:
    void Open(std::shared_ptr<Store> store) { Run(Flow(std::move(store))); }

private:
    // The store is taken by value, so the routine's own frame keeps it alive until OpenAppPage has
    // finished.
    static Routine Flow(std::shared_ptr<Store> store) { co_await store->OpenAppPage(); }
};

}  // namespace

void OpenAppPage(Object& asker, std::shared_ptr<Store> store) {
    asker.Root().GetOrAdd<RatingFlows>().Open(std::move(store));
}

bool RateUsTimeTable::RateUsExpected() const {
    // Only a tap on the rate button sets this flag. After "not now" the schedule goes on asking.
    if (!Use<Device>().InternetReachable() || _baseWrapper->IsRateUsClicked()) return false;
    const int level = _baseWrapper->GetCurrentLevel();
    // A target of 5 with a period of 3 asks at levels 5, 8 and 11. A period of 0 asks at each
    // level from 5 on, and testing it first avoids a remainder by zero.
    return level >= _targetLevel && (_periodicity == 0 || (level - _targetLevel) % _periodicity == 0);
}

void RateUsScreen::OnStart() {
    _analytics = FindOn<AnalyticsManager>("AnalyticsManager");
    _analytics->RateUsShown(_baseWrapper->GetCurrentLevel(), _score);
    _store = StoreFactory::CreateStore(_appstoreID);
    GetElement("Button_NotNow")->Get<Button>()->onClick.Listen(*this, [this] { NotNowClicked(); });
    GetElement("Button_RateUs")->Get<Button>()->onClick.Listen(*this, [this] { RateUsClicked(); });
    // The default closing applies only if SetNotNowEvent was not called before the start.
    if (!_notNowClicked) _notNowClicked = [manager = _scenManager] { manager->HideRateUsScreen(); };
}

void RateUsScreen::RateUsClicked() {
    if (IsDebugBuild()) Log::Info("RateUsClicked()");
    // Stored before the store is opened, so the asking ends even if the review fails.
    _baseWrapper->SetRateUsClicked();
    _analytics->RateUsYes(_baseWrapper->GetCurrentLevel());
    OpenAppPage(Owner(), _store);
    _notNowClicked();
}

void RateUsScreen::NotNowClicked() {
    _notNowClicked();
    _analytics->RateUsNo(_baseWrapper->GetCurrentLevel());
}

}  // namespace bv
