#pragma once

// What the platform shows over the game, in the overlay scene, which runs while the game is paused.
namespace bv::overlay {

/// The look of the house ads: "Banner" and "AdCard".
void ProvideAdView();
/// The look of an opened address and of the review request: "Sheet". A card or a sheet is left by its
/// "Button_Close".
void ProvideSheetView();

}  // namespace bv::overlay
