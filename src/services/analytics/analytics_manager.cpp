/*
 * Fans gameplay events out to a list of analytics backends, and passes some of them to the social
 * and attribution clients as well. OnWake fills the list, so an event distributed earlier reaches
 * no backend, while the direct calls to the two clients don't depend on it. Ad shows are also
 * counted in the preferences, so their milestones carry on from one run to the next.
 */
#include "services/analytics/analytics_manager.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "platform/storage/preferences.h"
#include "services/analytics/analytics_start_up.h"

namespace bv {
namespace {

namespace SocialParameters {
constexpr const char* LevelNumber = "Level Number";
constexpr const char* Type = "Type";
constexpr const char* Id = "ID";
}  // namespace SocialParameters

// Finishing a listed level sends a second event with the number in its name: level 20 does, level
// 21 does not.
constexpr int kLevelMilestones[] = {5, 10, 20, 30, 40, 50, 75, 100, 150, 200, 300};
constexpr int kAttributionLevel = 5;

// Goes straight to the social client and not through `_backends`, so `productAnalyticsDisabled`
// has no effect on it.
void TellSocialNetwork(std::string_view eventName, int level) {
    Use<SocialClient>().LogAppEvent(eventName, {{SocialParameters::LevelNumber, level}});
}

}  // namespace

// The settings come from an `AnalyticsInitialize` that must sit on the same object, as the result
// is dereferenced at once. Backends receive events in the order in which they are added here.
void AnalyticsManager::OnWake() {
    const AnalyticsInitialize& settings = *Owner().Get<AnalyticsInitialize>();
    if (!settings.productAnalyticsDisabled) _backends.push_back(std::make_shared<ProductAnalytics>());
    _backends.push_back(std::make_shared<ServiceAnalyticsImpl>(ServiceAvailabilityFactory::Find()));
    _backends.push_back(std::make_shared<LoggingAnalytics>(settings.enableLogs));
}

// Level 5 passes through every branch: the base event, the milestone, the social event and the
// attribution event. Level 10 skips only the last. No record is kept of the levels reported, so
// finishing level 5 again sends them all again.
void AnalyticsManager::LevelFinished(int level, int resultStars, const std::string& result) {
    IAnalytics::LevelFinished(level, resultStars, result);
    if (std::ranges::count(kLevelMilestones, level) > 0) {
        DistributeAnalytics(fmt::format("{} {}", Events::LevelAchieved, level),
                            {{"level", level}, {"resultStars", resultStars}, {"result", result}});
    }
    TellSocialNetwork(Events::LevelFinished, level);
    if (level == kAttributionLevel) {
        Use<AttributionClient>().SendEvent(
            AttributionClient::kLevelAchieved,
            {{std::string(AttributionClient::kLevelParameter), std::to_string(level)}});
    }
}

void AnalyticsManager::LevelStarted(int level) {
    IAnalytics::LevelStarted(level);
    TellSocialNetwork(Events::LevelStarted, level);
}

void AnalyticsManager::LevelFailed(int level, int score) {
    IAnalytics::LevelFailed(level, score);
    TellSocialNetwork(Events::LevelFailed, level);
}

void AnalyticsManager::InterstitialShown() {
    // The count lives under this preference key, so another key would start the milestones afresh.
    CountShow(Events::InterstitialShown, "mrvnx_ap_interstitial_ad_shown_pref_key",
              {1, 5, 7, 10, 15, 20, 25, 30, 50, 75});
}

void AnalyticsManager::RewardedShown() {
    CountShow(Events::RewardedShown, "mrvnx_ap_rewarded_ad_shown_pref_key", {1, 2, 3, 4, 5, 10, 15, 20, 25, 30});
}

// Sends the plain event on each show, then raises the stored count and sends a numbered event if
// the new count is a milestone. For interstitials, a stored 4 becomes 5 and sends both; a stored 5
// becomes 6 and sends only the plain one.
void AnalyticsManager::CountShow(std::string_view eventName, std::string_view counterKey,
                                 std::initializer_list<int> milestones) {
    DistributeAnalytics(eventName, {});
    // At the largest int the count stays put and does not wrap round to a negative number.
    const int count = SaturatingAdd(Prefs().GetInt(counterKey), 1);
    Prefs().SetInt(counterKey, count);
    Prefs().Save();
    if (std::ranges::count(milestones, count) > 0) DistributeAnalytics(fmt::format("{} {}", eventName, count), {});
}

void AnalyticsManager::UnlockRandomClicked(const std::string& item, int price) {
    DistributeAnalytics(Events::UnlockRandomClicked, {{"item", item}, {"price", price}});
}

void AnalyticsManager::UnlockRandomClicked(const std::string& item, int price, const std::string& skinType,
                                           int skinId, int level) {
    using namespace SocialParameters;
    // The backends get only the item and price, through the shorter overload. Level, skin type and
    // skin id go to the social client alone.
    UnlockRandomClicked(item, price);
    Use<SocialClient>().LogAppEvent(Events::UnlockRandomClicked,
                                    {{LevelNumber, level}, {Type, skinType}, {Id, skinId}});
}

void AnalyticsManager::DailyBonusRewardReceived(int amount) {
    DistributeAnalytics(Events::DailyBonusRewardReceived, {{"amount", amount}});
}

void AnalyticsManager::NativeShopOpened() {
    DistributeAnalytics(Events::NativeShopOpened, {});
}

void AnalyticsManager::NativeChestRoomOpened() {
    DistributeAnalytics(Events::NativeChestRoomOpened, {});
}

// Sends the list both whole and piece by piece: {"a", "b"} gives eventParams = [a, b], param0 = a
// and param1 = b. An empty list sends the event with no parameters.
void AnalyticsManager::CustomEvent(std::string_view eventName, const std::vector<std::string>& eventParams) {
    AnalyticsParameters parameters;
    if (!eventParams.empty()) parameters.emplace_back("eventParams", eventParams);
    for (std::size_t i = 0; i < eventParams.size(); ++i)
        parameters.emplace_back(fmt::format("param{}", i), eventParams[i]);
    DistributeAnalytics(eventName, parameters);
}

void AnalyticsManager::DistributeUserProperties(std::string_view key, std::string_view value) {
    for (const auto& backend : _backends) backend->SetUserProperty(key, value);
}

void AnalyticsManager::DistributeAnalytics(std::string_view eventName, const AnalyticsParameters& parameters) {
    for (const auto& backend : _backends) backend->LogEvent(eventName, parameters);
}

}  // namespace bv
