#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace bv {

class Session;

/// Where the game stands, as the bot and the monkey read it. Nothing here changes it.
namespace situation {

std::vector<std::string> ActiveScreens();
bool Showing(const std::string& screen);
/// Whether a finger in the middle of the screen would reach the hero.
bool TouchReachesHero();
/// A press would start a blade, and the hero has stopped moving.
bool HeroReady();
/// A finish has put up a panel of its own, and waits for the finger.
bool FinishAsksForTap();
/// How good that tap would be now, from 0 to 1.
float Aim();

}  // namespace situation

/// Notices when the player has been left with nothing to do.
class StallWatch {
public:
    /// Call it at least once a second. Throws when that has lasted for 15 s.
    void Check();

private:
    std::int64_t _lastChance = -1;  // tick
};

}  // namespace bv
