#pragma once

#include <vector>

#include "engine/core/math.h"

namespace bv {

class Session;

/// How a move ends.
struct Outcome {
    enum class Kind { Landed, Finishing, Failed, Unsettled };

    Kind kind = Kind::Unsettled;
    Vec2 hero;
    int ticks = 0;   // from the release
    int reward = 0;  // of a last move that was tried

    /// Whether it is safe, and gets him on from there.
    bool Advances(float fromX) const {
        return kind == Kind::Finishing || (kind == Kind::Landed && hero.x > fromX + 3);
    }
};

/// Lets the game run until the hero is ready again, has failed, or is in the hands of a finish.
Outcome Settle(Session& session);
Outcome MakeMove(Session& session, int holdTicks);
/// What that move would come to. It is made in a copy of the process, and this one stays as it is.
Outcome TryMove(Session& session, int holdTicks);
/// Likewise, what the level would pay for that move after that wait; 0 if it would not end.
int TryLastMove(Session& session, int waitTicks, int holdTicks);

/// How many holds in a row, that one among them, would not fail. It counts no further than half a second.
int SafeSpan(Session& session, int holdTicks);

/// Every hold worth trying from where the hero stands, in ticks, by how well the ground and the cubes ahead suit
/// it.
std::vector<int> PromisingHolds();

}  // namespace bv
