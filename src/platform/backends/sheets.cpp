/*
 * Shows web addresses and the review as sheets over the game, by way of SheetView. Each sheet
 * pauses the engine when it opens and resumes it when the view reports that it was closed. A
 * review takes two calls: RequestReviewFlow yields a ticket, which LaunchReviewFlow then uses up.
 */
#include "platform/backends/sheets.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform/backends/network.h"

namespace bv {
namespace {

class LocalBrowser final : public Browser {
public:
    void OpenAddress(std::string_view address) override {
        Log::Info("Opening {}", address);
        // As on a phone, the game finishes its frame before it loses the focus.
        Engine::Current().Post([address = std::string(address)] {
            SheetView* view = TryUse<SheetView>();
            // Without a view nothing would call Resume, so the game must not be paused.
            if (!view) return;
            view->ShowAddress(address, [] { Engine::Current().Resume(); });
            Engine::Current().Pause();
        });
    }
};

class LocalReview final : public ReviewClient {
public:
    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override {
        const auto request = std::make_shared<ReviewOperation>();
        Use<Network>().Answer(Use<Network>().review, [this, request] {
            request->done = true;
            request->failed = !Network::Works(Use<Network>().review);
            // Only the newest ticket is valid: after two successful requests, ticket 2 launches
            // and ticket 1 does not.
            if (!request->failed) request->ticket = _validTicket = ++_ticketsIssued;
        });
        return request;
    }

    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(int ticket) override {
        const auto launch = std::make_shared<ReviewOperation>();
        // Zero means no ticket and is refused before the exchange. Any other number clears the
        // valid ticket, whether it matches or not.
        const bool valid = ticket != 0 && ticket == std::exchange(_validTicket, 0);
        Engine::Current().Post([launch, valid] {
            SheetView* view = TryUse<SheetView>();
            if (!valid || !view) {
                launch->done = launch->failed = true;
                return;
            }
            view->ShowReview([launch] {
                launch->done = true;
                Engine::Current().Resume();
            });
            Engine::Current().Pause();
        });
        return launch;
    }

private:
    int _ticketsIssued = 0, _validTicket = 0;
};

}  // namespace

void ProvideLocalSheets() {
    Provide<Browser, LocalBrowser>();
    Provide<ReviewClient, LocalReview>();
}

}  // namespace bv
