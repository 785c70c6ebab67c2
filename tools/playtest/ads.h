#pragma once

#include <optional>

#include "platform/backends/house_ads.h"

namespace bv {

class Session;

/// Answers what the platform shows over the game, with the finger.
namespace ads {

/// The full-screen ad that is showing.
std::optional<AdKind> Open();
// Both give an ad that has been asked for a moment to open, and throw if none does.
/// Lets a video earn its reward, and then closes the ad.
void Watch(Session& session);
void Close(Session& session);
void FailNextShow();

/// An opened address, or the review request.
bool SheetOpen();
void CloseSheet(Session& session);

}  // namespace ads
}  // namespace bv
