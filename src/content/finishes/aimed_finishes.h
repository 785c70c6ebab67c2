#pragma once

#include "content/finishes/score_blocks.h"
#include "engine/audio/sound.h"

// The finishes that ask for a well-timed finger, and what they are made with.
namespace bv {

class FinishView;
class ThrowingForceFinish;

void RunUpFinish(Block& block);
void CatapultFinish(Block& block);
void RocketLaunchFinish(Block& block);
void FerrisFinish(Block& block);
void DrumFinish(Block& block);

namespace aimed {

/// The ground up to the finish line, and beyond it a trigger that no hero can pass over, however he comes.
Object& AddApproach(Block& block);
/// A pillar that goes on from the ground, in two colours.
Object& AddPlinth(Block& block, float length, Color color);
/// A score block that is only a slab, on piers.
SimpleFinish& AddTerrace(Block& block, float length, int reward);
FinishView& AddView(Object& owner, const Vec3& position, const Vec3& turn);
/// A round plate with a reward on it, read from -z.
Object& AddBadge(Object& parent, int reward, Color color, const At& at);
/// Score blocks to be thrown along, each with a signpost, the last of them too long to overshoot.
ThrowingForceFinish& AddLane(Block& block, float blockLength, const std::vector<int>& rewards, float signYaw);
Action Sounding(AudioClip clip);

}  // namespace aimed
}  // namespace bv
