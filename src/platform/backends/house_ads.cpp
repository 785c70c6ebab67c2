/*
 * Fills the banner, interstitial and rewarded slots with the game's own cards. Loads and shows are
 * answered through the ads link of the network, so their events come on a later tick, and what
 * stands in the way is judged then, not at the request. An interstitial has to be loaded and is
 * used up by a show, while a rewarded video needs no load. Opening a card pauses the engine, and
 * CloseCard resumes it.
 */
#include "platform/backends/house_ads.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform/backends/network.h"

namespace bv {
namespace {

constexpr float kSecondsBetweenInterstitials = 60;
const AdPlacement kPlacement{1, "Reward", "Default"};

void Answer(Action answer) {
    Use<Network>().Answer(Use<Network>().ads, std::move(answer));
}

std::int64_t TickIn(float seconds) {
    return Time().tick + std::lround(seconds * kTicksPerSecond);
}

float SecondsUntil(std::int64_t tick) {
    return std::max(0.f, static_cast<float>(tick - Time().tick) / kTicksPerSecond);
}

}  // namespace

HouseAds& HouseAds::Current() {
    // Throws std::bad_cast if the mediation in use is another class.
    return dynamic_cast<HouseAds&>(Use<AdMediation>());
}

void HouseAds::SetConsent(bool consent) {
    Log::Info("Ads: consent is {}; the cards are the same for everybody", consent ? "given" : "withheld");
}

void HouseAds::ValidateIntegration() {
    Log::Info("Ads: the cards {}", TryUse<AdView>() ? "can be drawn" : "have no view");
}

void HouseAds::Init(const std::string&, const std::vector<std::string>& adUnits) {
    Answer([this, adUnits] {
        _units = adUnits;
        AnnounceAvailability();
    });
}

void HouseAds::OnApplicationPause(bool paused) {
    // The connection may have come or gone meanwhile.
    if (!paused) Answer([this] { AnnounceAvailability(); });
}

void HouseAds::LoadBanner() {
    _bannerAskedFor = true;
    DisplayBanner();
    Answer([this] {
        // A DestroyBanner between the request and this answer cancels the load without an event.
        if (!_bannerAskedFor) return;
        if (const auto error = Obstacle("banner")) return banner.loadFailed(*error);
        // Passing the current wish on keeps a HideBanner that came while the banner was loading.
        SetBanner(true, _bannerWanted);
        banner.loaded();
    });
}

void HouseAds::DestroyBanner() {
    _bannerAskedFor = false;
    SetBanner(false, false);
}

void HouseAds::SetBanner(bool loaded, bool wanted) {
    _bannerLoaded = loaded;
    _bannerWanted = wanted;
    if (AdView* view = TryUse<AdView>()) view->SetBannerShown(BannerShown());
}

void HouseAds::LoadInterstitial() {
    // A call while one is loading or loaded is dropped and raises no event of its own.
    if (_interstitialLoaded || std::exchange(_interstitialLoading, true)) return;
    // Waits out what is left of the minute since the last interstitial closed, plus the link's
    // delay: closed 20 seconds ago with a delay of 2, the answer comes after 42 seconds.
    Use<Network>().After(SecondsUntil(_nextInterstitialTick) + Use<Network>().ads.delaySeconds, [this] {
        _interstitialLoading = false;
        if (const auto error = Obstacle("interstitial")) return interstitial.loadFailed(*error);
        _interstitialLoaded = true;
        interstitial.ready();
    });
}

void HouseAds::ShowInterstitial() {
    if (std::exchange(_interstitialOpening, true)) return;
    Answer([this] {
        _interstitialOpening = false;
        // The loaded ad is used up even if the show then fails, so the game has to load another.
        if (const auto error = ObstacleToShowing(std::exchange(_interstitialLoaded, false))) {
            return interstitial.showFailed(*error);
        }
        Open(AdKind::Interstitial);
        interstitial.opened();
        interstitial.showSucceeded();
    });
}

bool HouseAds::IsRewardedVideoAvailable() const {
    return !Obstacle("rewardedvideo") && _open != AdKind::Rewarded;
}

void HouseAds::ShowRewardedVideo() {
    Answer([this] {
        if (const auto error = ObstacleToShowing(IsRewardedVideoAvailable())) return rewarded.showFailed(*error);
        _videoEndTick = TickIn(kVideoSeconds);
        Open(AdKind::Rewarded);
        // The count tells this card from a later one. If the video is closed early and another
        // card opens within the three seconds, the numbers differ and no reward is given.
        Use<Network>().After(kVideoSeconds, [this, card = _cardsOpened] {
            if (_open && card == _cardsOpened) EndVideo();
        });
        rewarded.opened();
        // The open video makes itself unavailable, so this tells the game if it had been announced
        // as available.
        AnnounceAvailability();
        rewarded.started();
    });
}

float HouseAds::SecondsLeft() const {
    return _open == AdKind::Rewarded ? SecondsUntil(_videoEndTick) : 0;
}

void HouseAds::EndVideo() {
    rewarded.ended();
    if (_reportsRewards) rewarded.rewarded(kPlacement);
}

void HouseAds::ClickCard() {
    if (_open == AdKind::Interstitial) interstitial.clicked();
    if (_open == AdKind::Rewarded) rewarded.clicked(kPlacement);
}

void HouseAds::Open(AdKind kind) {
    _open = kind;
    ++_cardsOpened;
    Engine::Current().Pause();
    if (AdView* view = TryUse<AdView>()) view->ShowCard(kind);
}

void HouseAds::CloseCard() {
    // Emptied before anything else, so a second call finds no card and the engine is resumed once
    // for each card.
    const std::optional<AdKind> kind = std::exchange(_open, std::nullopt);
    if (!kind) return;
    if (AdView* view = TryUse<AdView>()) view->HideCard();
    Engine::Current().Resume();
    if (kind == AdKind::Rewarded) return rewarded.closed();
    _nextInterstitialTick = TickIn(kSecondsBetweenInterstitials);
    interstitial.closed();
}

std::optional<AdError> HouseAds::Obstacle(std::string_view unit) const {
    // The units stay empty until the answer to Init, so every kind fails here before that, as does
    // a kind that Init did not list.
    if (std::ranges::count(_units, unit) == 0) return AdError{1, "Not initialised"};
    if (!Network::Works(Use<Network>().ads)) return AdError{2, "No connection"};
    return std::nullopt;
}

std::optional<AdError> HouseAds::ObstacleToShowing(bool loaded) {
    if (_open) return AdError{3, "Another ad is showing"};
    if (!loaded) return AdError{4, "No ad is loaded"};
    // Checked last, so a requested failure is kept until a show that would otherwise have
    // succeeded.
    if (std::exchange(_failNextShow, false)) return AdError{5, "The ad could not be played"};
    return std::nullopt;
}

void HouseAds::AnnounceAvailability() {
    const bool available = IsRewardedVideoAvailable();
    // Starts out as false, so the first event comes only once a video is available; after that,
    // only changes are told.
    if (std::exchange(_announcedAvailable, available) != available) rewarded.availabilityChanged(available);
}

}  // namespace bv
