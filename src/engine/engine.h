#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/core/event.h"

namespace bv {

/// Owns the engine's systems and runs their tick. One exists at a time; reach it with `Engine::Current()`.
class Engine {
public:
    /// Ends the process as a fatal error. The platform sets it, to save first; a test may let it return.
    Action crashHandler;
    /// Before anything else in a tick; the platform's moment for what it has to deliver.
    Event<> tickBegins;
    Event<bool> pauseChanged;

    explicit Engine(std::uint64_t seed = 0);
    Engine(const Engine&) = delete;
    ~Engine();

    static Engine& Current();

    /// Advances the game by 1/60 s. `draw`, if given, is called at the moment when the frame is to be seen.
    void Tick(const Action& draw = nullptr);

    /// Runs the action on the main thread when the next tick begins. Safe to call from any thread.
    void Post(Action action);

    /// Pauses nest: the game runs again when each has been resumed. Meanwhile only the overlay scene runs.
    void Pause();
    void Resume();
    bool Paused() const { return _pauses > 0; }
    bool HasFocus() const { return !Paused(); }

    void ForceCrash() const { crashHandler(); }

private:
    void DeliverPosted();
    void RunSteps();
    void ApplyPause(bool paused);

    std::mutex _postMutex;
    std::vector<Action> _posted;
    float _stepsOwed = 0;
    int _pauses = 0;
};

}  // namespace bv
