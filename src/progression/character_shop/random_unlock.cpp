/*
 * Unlocks a random locked item of the current shelf, either for currency or as the reward for a
 * video. Both ways meet in `UnlockRandomProduct::Unlock`, which records the purchase first and
 * then plays the effects. The video button belongs to `UnlockRewardProductMonoBehaviour`, which
 * leaves the cooldown to its presenter. The presenter works from a reward count and a start time,
 * both kept in the preferences, so a wait carries on after a restart.
 */
#include "progression/character_shop/random_unlock.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/find.h"
#include "platform/device/calendar.h"
#include "platform/storage/preferences.h"
#include "progression/character_shop/store_cells.h"
#include "progression/character_shop/store_effects.h"
#include "progression/character_shop/store_shelves.h"
#include "progression/shelf_shop/get_diamonds_button.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

namespace bv {
namespace {

constexpr int kUnlocksBeforeTheLast = 2;
constexpr std::uint64_t kTicksPerMillisecond = 10'000;
constexpr std::int64_t kMillisecondsFromYearOneTo1970 = 62'135'596'800'000;

// Ticks are 100 nanoseconds long and counted from year one, so the start of 1970 is
// 621,355,968,000,000,000. The clock's count has to be in milliseconds to match the offset.
std::uint64_t NowInTicks() {
    const std::int64_t since1970 = Use<Calendar>().Now().value.time_since_epoch().count();
    return static_cast<std::uint64_t>(since1970 + kMillisecondsFromYearOneTo1970) * kTicksPerMillisecond;
}

class UnlockRewardProductPresenterImpl final : public IUnlockRewardProductPresenter {
public:
    explicit UnlockRewardProductPresenterImpl(IUnlockRewardProductView& view) : _view(view) {}

    void OnUpdate() override {
        // Also protects the reward count: `OnUnlockRewardButtonReady` resets it once the wait is
        // over, and without this return that would happen on every frame.
        if (_view.UnlockRewardProductButton().interactable) return;
        if (OnUnlockRewardButtonReady()) ShowReady(true);
        // Keeps the text at 00:00:00 once the wait has run out. 3725 seconds show as 01:02:05, and
        // fractions are dropped.
        const int seconds = static_cast<int>(std::max(0.0, SecondsLeft()));
        _view.TimerButtonText().text =
            fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    }

    void OnRewardButtonClick() override {
        // Reads the count as it stands at the click. When rewards arrive after their videos, the
        // first two clicks find 0 and 1 and return, and the third finds 2 and starts the wait.
        if (Prefs().GetInt(Button::NumberRewardClicksPrefs) < kUnlocksBeforeTheLast) return;
        _view.SetLastProductOpenData(NowInTicks());
        ShowReady(false);
        // Saved as text because a tick count is far too large for an int preference.
        Prefs().SetString(Button::LastUnlockDataPrefs, std::to_string(_view.LastProductOpenData()));
    }

    void OnCheckReadyButton() override { ShowReady(OnUnlockRewardButtonReady()); }

    // Asking has a side effect: once the wait is over, each call sets the reward count back to 0.
    // Exactly zero seconds left still counts as waiting.
    bool OnUnlockRewardButtonReady() override {
        if (SecondsLeft() >= 0) return false;
        Prefs().SetInt(Button::NumberRewardClicksPrefs, 0);
        return true;
    }

private:
    using Button = UnlockRewardProductMonoBehaviour;

    /// The difference is unsigned, so a clock set back before the start ends the cooldown.
    double SecondsLeft() const {
        // Whole milliseconds. With 600 seconds to wait and 90,500 ms elapsed, 509.5 seconds are
        // left.
        const std::uint64_t elapsed = (NowInTicks() - _view.LastProductOpenData()) / kTicksPerMillisecond;
        return _view.SecondsToWait() - static_cast<double>(elapsed) / 1000;
    }

    void ShowReady(bool ready) {
        _view.UnlockRewardProductButton().interactable = ready;
        _view.EnableTextTimerButton(!ready);
    }

    // The view creates and holds this presenter, and has to outlive it.
    IUnlockRewardProductView& _view;
};

}  // namespace

void UnlockRandomProduct::UnlockRandom() {
    if (_buttonActive) Unlock(true);
}

void UnlockRandomProduct::Unlock(bool paid) {
    // Refreshed here because items may have been unlocked since the last search.
    FindLockedProducts();
    if (!HasLockedProducts()) return;
    ChangeButtonSkin(false);
    // The shelf's last locked item is kept for the end.
    ProductModelMonoBehaviour& cell =
        *_lockedProducts[Random().Range(0, static_cast<int>(_lockedProducts.size()) - 1)];
    const auto catalogue = FindOn<ProductsContainer>(ProductsContainer::kObjectName);
    // Read before `SetBoughtProduct`, which raises the count and with it the price; read later,
    // the report would carry the price of the next unlock.
    const int price = catalogue->GetCost(cell.ProductGroupId());
    if (paid) ChangeBalance(*_baseWrapper, -FindByType<SwitchShelfType>()->CurrentCost());
    // Stored ahead of the check below, so a reward that arrives after the shop has closed still
    // counts and only its effects are skipped.
    catalogue->SetBoughtProduct(cell.ProductGroupId(), cell.ProductId(), 1);
    FindByType<AnalyticsManager>()->UnlockRandomClicked(
        fmt::format("{} - {}", cell.ProductGroupId(), cell.ProductId()), price, paid ? "crystal" : "reward");

    // A video can outlast the shop.
    if (!ActiveAndEnabled()) return;
    ShopSoundsMonoBehaviour::Find()->BuyItemSound();
    cell.Owner().Get<Animator>()->SetTrigger(ProductModelMonoBehaviour::UnlockTrigger);
    cell.Owner().Add<ShakeEffect>();
    const auto scroll = FindByType<ScrollData>();
    scroll->SetTargetProduct(cell.Owner());
    scroll->CenterToItem(cell.NormalizePosition());
}

void UnlockRandomProduct::FindLockedProducts() {
    _lockedProducts = _currentContent->GetAllInChildren<ProductModelMonoBehaviour>(Among::All);
    std::erase_if(_lockedProducts, [](const auto& cell) { return cell->GetAvailableProduct(); });
}

void UnlockRandomProduct::CheckUnlockedProducts() {
    FindLockedProducts();
    // The price comes from the label on the second child, so that text must already hold a plain
    // number; `value()` throws if it cannot be parsed.
    const int price = ParseNumber<int>(Owner().Child(1).Get<TextGraphic>()->text).value();
    // A balance equal to the price is enough.
    ChangeButtonSkin(HasLockedProducts() && _baseWrapper->GetCurrencyAmount() >= price);
}

void UnlockRandomProduct::ResultUnlockedProducts() {
    FindByType<SwitchShelfType>()->UpdateAllProducts();
}

void UnlockRandomProduct::Modify(CanvasState& state) const {
    // Multiplies, so a tint already in the state is kept.
    state.tint = state.tint * (_buttonActive ? activeColorButton : inactiveColorButton);
}

void UnlockRewardProductMonoBehaviour::OnWake() {
    _presenter = std::make_shared<UnlockRewardProductPresenterImpl>(*this);
}

void UnlockRewardProductMonoBehaviour::OnStart() {
    _ads = FindOn<IAdsManagerView>("AdsManager");
    _unlockRandom = FindOn<UnlockRandomProduct>(SwitchShelfType::UnlockRandomButtonName);
    _group = Owner().GetOrAdd<CanvasGroup>();
    // Has to be loaded before `CheckReadyButton` works out the wait. A missing or unreadable time
    // becomes 0, which lies so far back that the button is ready.
    _lastProductOpenData = ParseNumber<std::uint64_t>(Prefs().GetString(LastUnlockDataPrefs)).value_or(0);
    CheckReadyButton();
}

void UnlockRewardProductMonoBehaviour::OnFrame() {
    // Sold out blocks the whole group, apart from the cooldown, which goes on being updated below.
    _group->interactable = _unlockRandom->HasLockedProducts();
    _group->alpha = _group->interactable ? 1 : soldOutAlpha;
    _presenter->OnUpdate();
}

void UnlockRewardProductMonoBehaviour::RewardButtonClick() {
    if (!_ads->RewardedIsLoaded() || !_unlockRandom->HasLockedProducts()) return;
    _ads->ShowRewarded("skin_kpvo", WhileAlive([this] {
                           // Counted when the reward is granted, not at the click, so a video that
                           // earns nothing does not bring the cooldown closer.
                           Prefs().SetInt(NumberRewardClicksPrefs,
                                          SaturatingAdd(Prefs().GetInt(NumberRewardClicksPrefs), 1));
                           _unlockRandom->UnlockFreeRandom();
                       }));
    _presenter->OnRewardButtonClick();
}

// The two labels take turns: the countdown while waiting, the active text otherwise.
void UnlockRewardProductMonoBehaviour::EnableTextTimerButton(bool state) {
    timerButtonText->Owner().SetActive(state);
    activeButtonText->Owner().SetActive(!state);
}

}  // namespace bv
