#pragma once

#include "content/models/chest.h"
#include "content/ui/kit.h"
#include "engine/render/particles.h"

// What the screens with chests share.
namespace bv {
class ChestBoxSoundEvents;
}

namespace bv::ui {

inline constexpr Color kSunlight = Rgb(0xffe27a);

/// A child to stand models on: seen a little from above, with one of their units that many canvas units long.
Object& Stage(Object& parent, const Vec2& position, float unit);
/// A chest on a stage, turned to show its side.
ChestModel StandChest(Object& stage, ChestLook look);
/// A round dais under a stage's origin.
void Dais(Object& stage, Color cloth);

/// A short rattle, as of something that wants out. The tilt is in degrees.
void Rattle(Clip& clip, const ChestModel& chest, float at, float tilt);
/// A key turns, the chest trembles and crouches, and at that time its lid flies back. What lies inside is for the
/// screen to show, since only it knows the prize.
void Unlock(Clip& clip, const ChestModel& chest, ChestBoxSoundEvents& sounds, float lidTime);

/// Stars that come and go within that far of the parent's middle.
void Twinkles(Object& parent, const Vec2& reach, float perSecond);
/// Stars and confetti that shoot up when it is played. At size 1 they fill a screen.
ParticleSystem& Fireworks(Object& parent, const Vec2& position, float size);
/// Slowly turning rays in a glow.
Object& Sunburst(Object& parent, const Place& place, Color color);
/// A banner with folded ends, and in it the plain label "Text".
Object& Ribbon(Object& parent, std::string text, const Place& place, Color color, float textSize);

}  // namespace bv::ui
