#pragma once

#include <vector>

#include "content/ui/screen_kit.h"
#include "engine/audio/audio.h"
#include "engine/scene/prefab.h"

// What the screens that end a level are made of.
namespace bv::ui {

/// Plays the sound through the object at that time of a clip.
void SoundAt(Clip& clip, float time, Object& object, const AudioClip& sound);

Image& Ring(Object& parent, std::string name, float size, float width, Color color);
/// A bright sky, with rays round a point at that height, and confetti from both sides.
Object& AddCelebration(Object& page, Color top, Color bottom, float raysY);
/// A ribbon that drops in. One plain label.
Object& AddTitle(Object& page, std::string text, float y, Color color);
Object& AddResultStars(Object& page, float y);
/// The hero in what he has on, jumping for joy on a dais.
Object& AddCheeringHero(Object& page, float y);
/// The ring that counts up round the world's picture, over its caption. Three plain labels.
Object& AddPercentRing(Object& page, float y);

inline const Place kOfferPlace = Centre(0, -430, 540, 156), kDeclinePlace = Centre(0, -580, 480, 104);
std::vector<Prefab> GetXButtons();
std::vector<Prefab> NoThanksButtons();
/// Pops the button in, and then keeps it breathing.
Animator& Beckon(Object& button);

}  // namespace bv::ui
