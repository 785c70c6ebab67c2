#pragma once

#include <cstdint>
#include <optional>

#include "platform/backends/ad_mediation.h"

namespace bv {

enum class AdKind { Interstitial, Rewarded };

/// The look of the house ads, which the content provides. It answers through `HouseAds`.
class AdView {
public:
    virtual ~AdView() = default;
    virtual void SetBannerShown(bool shown) = 0;
    virtual void ShowCard(AdKind kind) = 0;
    virtual void HideCard() = 0;
};

/// Fills the ad slots with the game's own cards. A full-screen card pauses the game while it shows.
/// The game knows this as `Use<AdMediation>()`; whoever stands for the viewer uses `HouseAds::Current()`.
class HouseAds final : public AdMediation {
public:
    static constexpr float kVideoSeconds = 3;

    static HouseAds& Current();

    // The viewer's side.

    /// The full-screen card that is showing.
    std::optional<AdKind> OpenCard() const { return _open; }
    /// Until the open video has earned its reward; 0 after that, and for any other card.
    float SecondsLeft() const;
    void ClickCard();
    /// Does nothing if no card is open.
    void CloseCard();
    bool BannerShown() const { return _bannerLoaded && _bannerWanted; }
    void ClickBanner() { banner.clicked(); }
    void FailNextShow() { _failNextShow = true; }

    // The game's side.

    void SetConsent(bool consent) override;
    void EnableClientSideRewardCallbacks() override { _reportsRewards = true; }
    void ValidateIntegration() override;
    void Init(const std::string& applicationKey, const std::vector<std::string>& adUnits) override;
    void OnApplicationPause(bool paused) override;
    void LoadBanner() override;
    void DisplayBanner() override { SetBanner(_bannerLoaded, true); }
    void HideBanner() override { SetBanner(_bannerLoaded, false); }
    void DestroyBanner() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return _interstitialLoaded; }
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo() override;

private:
    /// Why that kind of ad cannot be served now, if it cannot.
    std::optional<AdError> Obstacle(std::string_view unit) const;
    std::optional<AdError> ObstacleToShowing(bool loaded);
    void SetBanner(bool loaded, bool wanted);
    void Open(AdKind kind);
    void EndVideo();
    void AnnounceAvailability();

    std::vector<std::string> _units;
    bool _reportsRewards = false, _failNextShow = false, _announcedAvailable = false;
    bool _bannerAskedFor = false, _bannerLoaded = false, _bannerWanted = false;
    bool _interstitialLoading = false, _interstitialLoaded = false, _interstitialOpening = false;
    std::optional<AdKind> _open;
    int _cardsOpened = 0;
    std::int64_t _videoEndTick = 0, _nextInterstitialTick = 0;
};

}  // namespace bv
