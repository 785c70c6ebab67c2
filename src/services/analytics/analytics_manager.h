#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "generated/analytics_events.h"
#include "services/analytics/analytics_backends.h"

namespace bv {

/// Where the game reports what the player does. Its operations are the rows of assets/events.tsv, which the build
/// turns into `IAnalytics`; here are only those that do more than send their own event.
class AnalyticsManager final : public Component, public IAnalytics {
public:
    void LevelFinished(int level, int resultStars, const std::string& result) override;
    /// Sends nothing: the milestones come from `LevelFinished`.
    void LevelAchieved(int) override {}
    void LevelStarted(int level) override;
    void LevelFailed(int level, int score) override;
    void InterstitialShown() override;
    void RewardedShown() override;

    using IAnalytics::DailyBonusRewardReceived;
    using IAnalytics::NativeChestRoomOpened;
    using IAnalytics::NativeShopOpened;
    using IAnalytics::UnlockRandomClicked;
    void UnlockRandomClicked(const std::string& item, int price);
    void UnlockRandomClicked(const std::string& item, int price, const std::string& skinType, int skinId,
                             int level);
    void DailyBonusRewardReceived(int amount);
    void NativeShopOpened();
    void NativeChestRoomOpened();

    void CustomEvent(std::string_view eventName, const std::vector<std::string>& eventParams = {});
    void DistributeUserProperties(std::string_view key, std::string_view value);

private:
    void OnWake() override;
    void DistributeAnalytics(std::string_view eventName, const AnalyticsParameters& parameters) override;
    void CountShow(std::string_view eventName, std::string_view counterKey, std::initializer_list<int> milestones);

    std::vector<std::shared_ptr<Analytics>> _backends;
};

}  // namespace bv
