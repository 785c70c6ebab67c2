#pragma once

#include "content/blocks/block.h"
#include "engine/audio/sound.h"

// What the wheel, the sledgehammer and the boxing gloves are built from.
namespace bv {

class Clip;
class HeroCatcher;
class SetPieceView;
class TextMesh;

void WheelOfRewardsFinish(Block& block);
void StrengthTesterFinish(Block& block);
void BoxingFinish(Block& block);

namespace fairground {

inline constexpr float kRunUp = 34;
inline constexpr Color kCream = Rgb(0xfff4dc), kPlum = Rgb(0x5b3fb5);

/// Lays the ground up to the finish line, and gives an object that stands on that line.
Object& AddRunUp(Block& block);
/// Takes over the camera from the run-up on. `from` and `to` are measured from the finish line.
SetPieceView& AddView(Block& block, float from, float to, float lift, const Vec3& turn);
/// Goes on from the finish line, farther than any blade reaches, and keeps the hero where he lands on it.
HeroCatcher& AddLandingDeck(Block& block, Object& line);
/// A stage, with the middle of its top at that place.
void AddStage(MeshBuilder& mesh, const Vec3& top, const Vec2& size);
/// The striped column under the stage whose top is at that place.
void AddStageColumn(Object& parent, const Vec3& top);

TextMesh& AddNumber(Object& parent, const At& at, float size, Color backing, float maxWidth);
/// The reward in large figures before turning rays. It is inactive, and springs up when it is activated.
Object& AddPrizeSign(Object& parent, const Vec3& position, float yaw, int reward);
ParticleStyle CrystalFountain();
/// Heard only while the hero is near the object.
void Cue(Clip& clip, float time, Object& source, const AudioClip& sound);
const AudioClip& Fanfare();

}  // namespace fairground
}  // namespace bv
