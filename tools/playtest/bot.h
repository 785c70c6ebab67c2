#pragma once

#include <functional>

#include "engine/core/random.h"
#include "playtest/session.h"
#include "playtest/situation.h"

namespace bv {

/// How a player plays. A sloppy one misses each release by up to 60 ms, as a person does. A careless one is as
/// sloppy, lets go as soon as the blade would carry him on safely, whatever the cubes, and takes the first sector
/// of a drum that pays.
enum class Play { Careful, Sloppy, Careless };

/// Plays the game. It looks at the scene, and may try a move ahead, but acts through the finger alone.
/// Everything throws on a stall.
class Bot {
public:
    explicit Bot(Session& session, Play play = Play::Careful);

    /// Accepts consent and clears pop-ups, until the start screen waits for the first touch.
    void Start();
    /// Plays the present level until its level-complete screen shows. Throws after ten failures.
    void Finish();
    /// Plays that many levels and the screens between them, declining ads, and ends as `Start` does.
    void Levels(int count);
    /// Has the reports give each level's tightest move, which takes many more trials.
    void Survey() { _surveying = true; }
    /// Plays until the hero stands ready on the last ground before the finish, or a finish has him.
    void Approach();

private:
    void PlayUntil(const std::function<bool()>& done);
    void Act();
    void Move();
    std::optional<int> ChooseHold();
    std::optional<int> AimAtDrum();
    void AnswerFinish();
    void AnswerScreen();

    Session& _session;
    Play _play;
    bool _sloppy, _surveying = false;
    RandomSource _random;
    StallWatch _stall;
    LevelReport _report;
    int _waits = 0;
};

/// Random taps, holds, drags, ad answers and suspensions, half of them aimed at buttons. Throws on a stall.
void Monkey(Session& session, float seconds);

}  // namespace bv
