#pragma once

#include "content/ui/screen_kit.h"

// Each function fills an empty screen. The level's scene, with the catalogue, must be loaded.
namespace bv {

// The two choices for "ShopScreen".
void BuildCharacterShop(Object& screen, MorvenexScreensManager& manager);
void BuildShelfShop(Object& screen, MorvenexScreensManager& manager);
/// The mark on the start screen's shop button, for a player who has not been in for a while.
void AddShopBadge(Object& startScreen);

/// The blades, which the start screen's "Button_ShopStorage" shows.
void BuildStorageScreen(Object& screen, Object& startScreen);

/// The shop that opens inside a level.
void BuildNativeShopScreen(Object& screen);

}  // namespace bv
