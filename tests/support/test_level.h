#pragma once

#include <map>
#include <string>

#include "content/blocks/block.h"
#include "gameplay/player/control.h"
#include "gameplay/player/stick.h"
#include "playtest/moves.h"
#include "playtest/session.h"

namespace bv {

struct LevelSetUp {
    /// The level's only block, which begins under the hero. Without it, the level is the one of the table.
    void (*block)(Block&) = nullptr;
    /// Replaces the finish that the level's number would give.
    void (*finish)(Block&) = nullptr;
    Preferences::Values preferences, remote;
    std::uint64_t seed = 1;
};

/// The real game, at a level's start screen with the hero ready. An error that is logged fails the test.
class TestLevel : public Session {
public:
    explicit TestLevel(const LevelSetUp& setUp = {});
    ~TestLevel();

    static Control& Hero() { return *Control::Instance; }
    static Stick& Blade() { return *Stick::Instance; }
    static Vec3 HeroPosition() { return Hero().Owner().Position(); }

    /// Grows a blade of that length, lets go, and waits for what comes of it.
    Outcome Vault(int length) { return MakeMove(*this, length); }
    /// How often the sound of that name has been played.
    int Heard(const std::string& sound) { return _heard[sound]; }

private:
    std::map<std::string, int> _heard;
};

}  // namespace bv
