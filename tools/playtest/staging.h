#pragma once

namespace bv {

class Block;

/// Has every level of the present session consist of one block, which begins under the hero, and end in that
/// finish. Either may be null, to keep the game's own. Call it before the first tick.
void StageLevel(void (*block)(Block&), void (*finish)(Block&) = nullptr);

}  // namespace bv
