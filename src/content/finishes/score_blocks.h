#pragma once

#include "content/blocks/block.h"

namespace bv {

class SimpleFinish;

/// A score block this deep stands on the world's floor; a thinner one is a slab that needs something under it.
inline constexpr float kPillarHeight = 130;

struct Score {
    int reward;
    bool multiplies = false;
};

/// From cool for the least of the rewards to hot for the greatest.
Color ScoreColor(float share);

/// A block to land on, with its reward written on top. Its object stands at the top of its near end, and is scaled
/// to its length and height.
SimpleFinish& AddScoreBlock(Object& parent, const Vec3& position, const Vec2& size, Score score, Color color);
/// Some of them in a row from the end of the ground, which goes on after them.
std::vector<Ref<SimpleFinish>> AddScoreRow(Block& block, float blockLength, const std::vector<Score>& scores);

/// The chequered line and flags that announce a finish, at the end of the ground so far.
void AddFinishLine(Block& block);

void PlainFinish(Block& block);
void MultiplyingFinish(Block& block);
void ScalingRowFinish(Block& block);
void GrowingRowFinish(Block& block);

}  // namespace bv
