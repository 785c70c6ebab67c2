/*
 * Plays at random for a set time to see whether the game stalls. It alternates one action with a
 * random pause, and checks for a stall after each pair. An open ad gets the first chance to be
 * answered, then the buttons, and otherwise the finger goes anywhere or the game is suspended.
 */
#include "engine/core/clock.h"
#include "engine/ui/input.h"
#include "playtest/ads.h"
#include "playtest/bot.h"
#include "playtest/sight.h"

namespace bv {
namespace {

class Fidget {
public:
    // The tick is added so that two runs of the monkey at different times in one script differ,
    // while the same script and seed repeat.
    explicit Fidget(Session& session) : _session(session), _random(session.Seed() + Time().tick) {}

    void Once() {
        if (ads::Open() && _random.Chance(0.6f)) return AnswerAd();
        const std::vector<Ref<Object>> buttons = sight::Buttons();
        if (!buttons.empty() && _random.Chance(0.5f)) return TapTwiceAtTimes(*_random.Pick(buttons));
        // One draw is shared out by rising bounds: 3% suspend, 2% fail an ad, 20% drag, 25% press
        // briefly and 50% press longer.
        const float choice = _random.Range(0.f, 1.f);
        if (choice < 0.03f) return Suspend();
        if (choice < 0.05f) return ads::FailNextShow();
        if (choice < 0.25f) return Drag();
        Press(choice < 0.5f ? _random.Range(1, 6) : _random.Range(6, 80));
    }

    void Idle() { _session.Tick(_random.Range(1, _random.Chance(0.3f) ? 60 : 15)); }

private:
    Vec2 Anywhere() { return {_random.Range(0.f, 1.f), _random.Range(0.f, 1.f)}; }

    void AnswerAd() { _random.Chance(0.7f) ? ads::Watch(_session) : ads::Close(_session); }

    void TapTwiceAtTimes(Object& button) {
        // Taken once, before the first tap, so the second tap lands on the same pixel even if the
        // button has gone.
        const Vec2 pixel = sight::CentreOf(button);
        for (int taps = _random.Chance(0.2f) ? 2 : 1; taps > 0; --taps) {
            Use<Input>().Press(pixel);
            _session.Up();
            _session.Tick(2);
        }
    }

    void Press(int ticks) {
        _session.Down(Anywhere());
        _session.Tick(ticks);
        _session.Up();
    }

    void Drag() {
        const Vec2 from = Anywhere(), to = Anywhere();
        _session.Down(from);
        for (int step = 1; step <= 10; ++step) {
            _session.Tick();
            _session.Move(Lerp(from, to, step / 10.f));
        }
        _session.Up();
    }

    void Suspend() {
        Engine::Current().Pause();
        Idle();
        Engine::Current().Resume();
    }

    Session& _session;
    RandomSource _random;
};

}  // namespace

void Monkey(Session& session, float seconds) {
    Fidget fidget(session);
    StallWatch stall;
    // Time is tested between rounds, so the last action and its pause may run past the end.
    for (const double end = Time().tick + seconds * kTicksPerSecond; Time().tick < end;) {
        fidget.Once();
        fidget.Idle();
        stall.Check();
    }
}

}  // namespace bv
