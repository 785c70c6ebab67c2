#pragma once

#include "content/obstacles/obstacles.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound.h"
#include "engine/physics/collider.h"

// What the set pieces have in common.
namespace bv {

inline constexpr Color kIron = Rgb(0x59628f);

/// How far past its fuse a show stands. The blade that cuts the fuse carries the hero some 30 on, and from there
/// the camera has the far side of the road in its middle only well ahead of him.
inline constexpr float kShowAhead = 52;

/// A glossy model that casts a shadow.
Object& AddProp(Object& parent, std::string name, const MeshRef& mesh, const At& at = {});
/// A trigger just behind the plane of the hero's rays, so that it is neither floor nor ceiling to him.
BoxCollider& AddCatchment(Object& object, const Vec2& centre, const Vec2& size);
/// A balcony on the far side of the road. Gives an object on its top, level with the road and on the road's axis.
Object& AddStage(Block& block, float x, float length, float depth);
/// Cubes on the road at x, with a cord to a set piece. Cutting them all sets that trigger of its animator.
void AddFuse(Block& block, float x, const Figure& figure, Object& setPiece, const std::string& trigger,
             const Vec3& cordEnd);
const Figure& PowderKeg();

/// A hero who began a blade between the two is revived on the ground at `refugeX`. Gives that place.
Object& KeepRevivesOff(Block& block, float fromX, float toX, float refugeX);
void StartLate(Animator& animator, float seconds, float speed = 1);
/// For a clip that loops all through the level: plays the sound if the hero is near the object.
Action HeardNearby(Object& object, const AudioClip& sound);

enum class Demise { GoesLimp, Pops };
void AddEnemy(Object& parent, const Vec3& position, Demise demise);

namespace effects {
ParticleStyle Blast();
/// Sparks for that many seconds.
ParticleStyle Fizz(float seconds);
}  // namespace effects

}  // namespace bv
