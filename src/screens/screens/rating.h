#pragma once

#include <memory>
#include <string>

#include "screens/framework/base_screen_controller.h"

namespace bv {

class Store {
public:
    virtual ~Store() = default;
    /// Lets the player rate the game. The store must outlive the routine.
    virtual Routine OpenAppPage() = 0;
};

/// The in-app review in a distribution build, and the game's page in any other.
class GooglePlayStore final : public Store {
public:
    GooglePlayStore();
    Routine OpenAppPage() override;

private:
    bool _production;
};

struct StoreFactory {
    static std::shared_ptr<Store> CreateStore(const std::string& id);
};

/// Lets the player rate the game. The store may be slow to answer, and the screen that asks may go at once: so the
/// flow is kept by the root of the asker's object.
void OpenAppPage(Object& asker, std::shared_ptr<Store> store);

/// When to ask for a rating: after one level, and at intervals from there until the player has been asked.
class RateUsTimeTable final : public BaseScreenController {
public:
    int _targetLevel = 0;
    int _periodicity = 0;  // levels; 0 counts as 1

    bool RateUsExpected() const;
};

class RateUsScreen final : public BaseScreenController {
public:
    std::string _appstoreID;

    void SetScore(int score) { _score = score; }
    /// Replaces what closes the dialog.
    void SetNotNowEvent(Action notNowEvent) { _notNowClicked = std::move(notNowEvent); }
    void RateUsClicked();
    void NotNowClicked();

private:
    void OnStart() override;

    int _score = 0;
    std::shared_ptr<Store> _store;
    Action _notNowClicked;
    Ref<AnalyticsManager> _analytics;
};

}  // namespace bv
