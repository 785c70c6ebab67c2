#pragma once

#include "content/ui/screen_kit.h"
#include "engine/audio/audio.h"
#include "engine/render/particles.h"
#include "progression/catalogue/products_container.h"
#include "progression/character_shop/store_preview.h"
#include "progression/shelf_shop/get_diamonds_button.h"

// What the two shops and the blade storage are made of.
namespace bv::ui::shop {

inline constexpr Color kSkyTop = Rgb(0x2563e8), kSkyBottom = Rgb(0x5fdcff);
inline constexpr Color kCounter = Rgb(0x1f2a63);
inline constexpr float kCell = 222, kGap = 16;
inline constexpr float kHeaderHeight = 150;
inline constexpr float kButtonRow = kBannerHeight + 88;  // the middle of the buttons, above the screen's bottom
inline constexpr Vec2 kButtonSize{388, 144};

/// A strip across the whole parent, from that far above its bottom.
Place Band(float bottom, float height);
ProductsContainer& Catalogue();
/// The one child of a shop's screen, which holds all the rest and fades in and out with the screen.
Object& ShopPanel(Object& screen);

/// The title, and the button that is returned: "Button_Close".
Button& Header(Object& panel, std::string title);
/// The dark slab at the bottom, that high, on which the shelves stand.
Object& Counter(Object& panel, float height);
/// A window on something longer.
ScrollView& Window(Object& parent, std::string name, const Place& place);

struct Stage {
    Object& area;
    Image& halo;
    Object& podium;     // its child "Podium" is the model
    Object& turntable;  // its origin is the middle of the podium's top
};

/// A podium in a halo, in all the room between the header and the counter. At scale 1 it needs 520 units of height.
Stage AddStage(Object& panel, std::string name, float counterHeight, float scale);
MeshRef PodiumMesh(Color color, Color trim);
/// Puts the hero on the stage, where he sways, can be turned by a finger and jumps for joy.
StoreCharacterPreView& AddHeroPreview(const Stage& stage);

/// A square cell that takes the finger. `sprite` is its picture.
Image& CellPicture(Object& cell, std::string sprite);
/// Confetti over everything that has been added so far.
ParticleSystem& AddConfetti(Object& panel);
/// Moves the confetti to the object, and lets it fly.
Action ConfettiAt(ParticleSystem& confetti, Object& where);
ParticleSystem& AddSparkles(Object& parent, std::string name, const Vec2& extent, float rate, int burst = 0);
Action Playing(AudioSource& source, const AudioClip& clip);

/// The button of a random unlock for crystals. Its second child is the price, and the caption comes after.
Button& PriceButton(Object& parent, std::string name, const Place& place, std::string priceName);
/// The marks "image_adsOn" and "image_adsOff" of a rewarded button; the second covers the first.
Object& VideoMarks(Object& button, const Place& place);
/// Gives the button its looks and its table of rewards, and gives the balance a shower of crystals.
void DressCrystalsForVideo(DiamondsForVideoButton& offer, AudioSource& source);

}  // namespace bv::ui::shop
