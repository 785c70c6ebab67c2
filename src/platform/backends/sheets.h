#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/locator.h"

// What a phone would hand to another program. Here a sheet covers the paused game, and no program is started.
namespace bv {

inline constexpr std::string_view kPrivacyAddress = "https://bladevault.example/privacy";
/// The store's web address, without a path.
inline constexpr std::string_view kStoreAddress = "https://store.example";

class Browser {
public:
    virtual ~Browser() = default;
    virtual void OpenAddress(std::string_view address) = 0;
};

/// A request to the review client that is under way; poll `done`.
struct ReviewOperation {
    bool done = false;
    bool failed = false;
    int ticket = 0;  // of a request that succeeded
};

class ReviewClient {
public:
    virtual ~ReviewClient() = default;
    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
    /// Done when the player has left the review. Whether they rated is not told. A ticket serves once.
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(int ticket) = 0;
};

/// The look of the sheets, which the content provides. Each calls `closed` once, when the player leaves it.
class SheetView {
public:
    virtual ~SheetView() = default;
    virtual void ShowAddress(const std::string& address, Action closed) = 0;
    virtual void ShowReview(Action closed) = 0;
};

void ProvideLocalSheets();

}  // namespace bv
