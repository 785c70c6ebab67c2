/*
 * Puts the ad service behind the presenter interface, in one version that drives it and one that
 * only pretends. In the first, a handler for each kind of ad subscribes to the service's events,
 * logs them, tells analytics and runs the caller's action at the right moment. Requests go out
 * directly, and their outcome comes back later through the events, so the handlers keep the action
 * and a few flags in between. `StartListen` has to come before a show, or the events that run a
 * waiting action go unheard.
 */
#include "services/ads/ads_presenters.h"

#include "engine/core/locator.h"
#include "engine/core/log.h"
#include "platform/backends/ad_mediation.h"
#include "services/analytics/analytics_manager.h"

namespace bv {
namespace {

AdMediation& Mediation() {
    return Use<AdMediation>();
}

/// Takes a copy, as the action may ask for the next ad and so replace itself.
void RunIfAny(Action action) {
    // An empty action is allowed and does nothing, so callers and event reactions may leave it
    // out.
    if (action) action();
}

// The templated `On` picks an overload of this by the type of the event's details. An event with a
// new type of details needs its own overload, declared above `AdHandler` so that the template
// finds it.
std::string Describe(const AdError& error) {
    return fmt::format("({0}, \"{1}\", {0})", error.code, error.description);
}

std::string Describe(const AdPlacement& placement) {
    return fmt::format("{}, {}, {}", placement.rewardAmount, placement.rewardName, placement.placementName);
}

/// Listens to the events of one kind of ad.
class AdHandler {
public:
    // The owner is stored as a reference, so it has to outlive the handler. Here it is the
    // `AdsManager`, which holds the presenter that holds the handler.
    explicit AdHandler(Entity& owner) : _owner(owner) {}

    void Unsubscribe() {
        // The list is emptied before its actions run, so a second call finds nothing left to end.
        for (const Action& end : std::exchange(_subscriptions, {})) end();
    }

protected:
    // The base of the other two overloads: each wraps its reaction in a listener and ends up here,
    // so that every subscription is also recorded for `Unsubscribe`.
    template <class... Args>
    void On(Event<Args...>& event, Event<Args...>::Listener listener) {
        event.Listen(_owner, std::move(listener));
        // Keeps a pointer to this handler and a reference to the event. The handler must therefore
        // stay at one address, and the event must still exist when `Unsubscribe` runs.
        _subscriptions.push_back([this, &event] { event.Forget(_owner); });
    }

    /// Logs the event's name, and then reacts.
    void On(Event<>& event, const char* name, Action react = nullptr) {
        // The listener keeps the bare pointer to the name and reads it at each event, so pass a
        // string literal or other text that lives as long.
        On(event, [name, react] {
            Log::Info("{}", name);
            RunIfAny(react);
        });
    }

    /// The same, with the event's details after its name.
    template <class Details>
    void On(Event<const Details&>& event, const char* name, Action react = nullptr) {
        On(event, [name, react](const Details& details) {
            Log::Info("{}: {}", name, Describe(details));
            RunIfAny(react);
        });
    }

private:
    Entity& _owner;
    // One entry for each subscription, which forgets it when run.
    std::vector<Action> _subscriptions;
};

// Only reports: it logs the banner's events and tells analytics of clicks. It keeps no state,
// since banner requests have no action to run.
class BannerAdHandler final : public AdHandler {
public:
    using AdHandler::AdHandler;

    void Subscribe(Ref<AnalyticsManager> analytics) {
        auto& events = Mediation().banner;
        On(events.loaded, "BannerAdLoadedEvent");
        On(events.loadFailed, [](const AdError& error) {
            Log::Info("BannerAdLoadFailedEvent(code: {}, description: {}", error.code, error.description);
        });
        On(events.clicked, "BannerAdClickedEvent", [analytics] { analytics->BannerClicked(); });
        On(events.screenPresented, "BannerAdScreenPresentedEvent");
        On(events.screenDismissed, "BannerAdScreenDismissedEvent");
        On(events.leftApplication, "BannerAdLeftApplicationEvent");
    }
};

// Holds the action of the latest interstitial request, and follows whether an ad is on the screen.
// The action is tied to the opening, so the game may go on behind the ad, and the closing only
// prepares the next ad.
class InterstitialAdHandler final : public AdHandler {
public:
    using AdHandler::AdHandler;

    void Subscribe(Ref<AnalyticsManager> analytics) {
        auto& events = Mediation().interstitial;
        On(events.ready, "InterstitialAdReadyEvent()");
        On(events.loadFailed, "InterstitialAdLoadFailedEvent");
        On(events.opened, "InterstitialAdOpenedEvent", [this] {
            // Set before the action runs, so an action that asks `IsShowing` already gets true.
            _isShowingInterstitialAd = true;
            RunIfAny(_interstitialFinishDelegate);
        });
        // The flag stays as it is, but the action still runs, so a caller who waits on it is not
        // left hanging when the ad can't be shown.
        On(events.showFailed, "InterstitialAdShowFailedEvent", [this] { RunIfAny(_interstitialFinishDelegate); });
        On(events.showSucceeded, "InterstitialAdShowSucceededEvent",
           [analytics] { analytics->InterstitialShown(); });
        On(events.clicked, "InterstitialAdClickedEvent", [this, analytics] {
            _isShowingInterstitialAd = false;
            analytics->InterstitialClicked();
        });
        On(events.closed, "InterstitialAdClosedEvent", [this] {
            _isShowingInterstitialAd = false;
            // Fetches the next ad as soon as this one is gone, so that it has time to load before
            // the next request.
            Mediation().LoadInterstitial();
        });
    }

    bool IsShowing() const { return _isShowingInterstitialAd; }

    void Show(std::string_view adName, Action action) {
        // Stored before the service is asked to show, so that the opened or failed event finds
        // this action and not the one of an earlier request.
        _interstitialFinishDelegate = std::move(action);
        if (Mediation().IsInterstitialReady()) {
            Log::Info("Interstitial is ready, showing with action: {}.", adName);
            Mediation().ShowInterstitial();
        } else {
            Log::Info("Interstitial is not ready with action: {}.", adName);
            // No event will follow, as nothing was asked of the service, so the action is run from
            // here.
            RunIfAny(_interstitialFinishDelegate);
        }
    }

private:
    Action _interstitialFinishDelegate;
    bool _isShowingInterstitialAd = false;
};

// Runs the action of a rewarded video in two steps: the reward event only marks the grant, and the
// closing event pays it out. A video closed without a grant runs nothing.
class RewardedAdHandler final : public AdHandler {
public:
    using AdHandler::AdHandler;

    void Subscribe(Ref<AnalyticsManager> analytics) {
        auto& events = Mediation().rewarded;
        On(events.availabilityChanged,
           [](bool available) { Log::Info("RewardedVideoAvailabilityChangedEvent({})", BoolText(available)); });
        On(events.opened, "RewardedVideoAdOpenedEvent");
        On(events.started, "RewardedVideoAdStartedEvent");
        On(events.ended, "RewardedVideoAdEndedEvent");
        On(events.showFailed, "RewardedVideoAdShowFailedEvent");
        // The video may still cover the game at this point, so the action waits for the closing
        // event.
        On(events.rewarded, "RewardedVideoAdRewardedEvent", [this] { _pendingSuccessfulRewardedAd = true; });
        On(events.clicked, "RewardedVideoAdClickedEvent", [analytics] { analytics->RewardedClicked(); });
        On(events.closed, "RewardedVideoAdClosedEvent", [this, analytics] {
            // Reads and clears the mark in one go, before the action runs. A second closing event
            // then pays nothing, and an action that starts another video begins with a clear mark.
            if (std::exchange(_pendingSuccessfulRewardedAd, false)) Finish(*analytics);
        });
    }

    void Show(std::string_view adName, Action action, bool reverseReward) {
        Log::Info("Showing rewarded video. Action = {}", adName);
        _reverseReward = reverseReward;
        // Drops a mark left from an earlier video. Without this, closing the new one early could
        // run its action with no reward granted.
        _pendingSuccessfulRewardedAd = false;
        _rewardedFinishDelegate = std::move(action);
        Mediation().ShowRewardedVideo();
    }

private:
    void Finish(AnalyticsManager& analytics) const {
        // The order matters when the action changes what analytics would record, or leaves the
        // scene. With the flag off, `RewardedShown` is sent and then the action runs; with it on,
        // the other way round.
        if (_reverseReward) {
            RunIfAny(_rewardedFinishDelegate);
            analytics.RewardedShown();
        } else {
            analytics.RewardedShown();
            RunIfAny(_rewardedFinishDelegate);
        }
    }

    Action _rewardedFinishDelegate;
    bool _reverseReward = false, _pendingSuccessfulRewardedAd = false;
};

// Routes each call to the handler that keeps state for it, or straight to the service where there
// is none to keep. The three handlers share the view as their owner.
class AdsManagerPresenterImpl final : public IAdsManagerPresenter {
public:
    explicit AdsManagerPresenterImpl(AdsManager& view) : _banner(view), _interstitial(view), _rewarded(view) {}

    // Meant to run once for each presenter: every call adds a full set of listeners, and a second
    // would make each event react twice.
    void StartListen(Ref<AnalyticsManager> analytics) override {
        _banner.Subscribe(analytics);
        _interstitial.Subscribe(analytics);
        _rewarded.Subscribe(analytics);
    }

    void OnDisabled() override {
        _banner.Unsubscribe();
        _interstitial.Unsubscribe();
        _rewarded.Unsubscribe();
    }

    bool IsShowingInterstitialAd() const override { return _interstitial.IsShowing(); }
    // Asks the service each time instead of following the ready event, so there is no copy of the
    // answer to go stale.
    bool InterstitialIsLoaded() const override { return Mediation().IsInterstitialReady(); }
    bool RewardedIsLoaded() const override { return Mediation().IsRewardedVideoAvailable(); }
    // Only loads; the service shows the banner when it arrives, while `DisplayBanner` is passed on
    // as a request of its own.
    void ShowBanner() override { Mediation().LoadBanner(); }
    void DisplayBanner() override { Mediation().DisplayBanner(); }
    void HideBanner() override { Mediation().HideBanner(); }
    void DestroyBanner() override { Mediation().DestroyBanner(); }
    void LoadInterstitial() override { Mediation().LoadInterstitial(); }
    void ShowInterstitial(std::string_view adName, Action action) override { _interstitial.Show(adName, action); }
    void ShowRewarded(std::string_view adName, Action action) override { _rewarded.Show(adName, action, false); }
    void ShowRewardedReverse(std::string_view adName, Action action) override {
        _rewarded.Show(adName, action, true);
    }

private:
    BannerAdHandler _banner;
    InterstitialAdHandler _interstitial;
    RewardedAdHandler _rewarded;
};

// Stands in where no ads are wanted. Requests succeed at once and within the call, so game code
// that waits for an action needs no special case. Analytics are not told, as no ad was seen.
class NoAdsManagerPresenter final : public IAdsManagerPresenter {
public:
    void StartListen(Ref<AnalyticsManager>) override {}
    void OnDisabled() override {}
    bool IsShowingInterstitialAd() const override { return false; }
    bool InterstitialIsLoaded() const override { return true; }
    bool RewardedIsLoaded() const override { return true; }
    void ShowBanner() override {}
    void DisplayBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void LoadInterstitial() override {}
    void ShowInterstitial(std::string_view, Action action) override { RunIfAny(action); }
    void ShowRewarded(std::string_view, Action action) override { RunIfAny(action); }
    void ShowRewardedReverse(std::string_view, Action action) override { RunIfAny(action); }
};

}  // namespace

std::shared_ptr<IAdsManagerPresenter> MakeAdsManagerPresenter(AdsManager& view) {
    return std::make_shared<AdsManagerPresenterImpl>(view);
}

std::shared_ptr<IAdsManagerPresenter> MakeNoAdsManagerPresenter() {
    return std::make_shared<NoAdsManagerPresenter>();
}

}  // namespace bv
