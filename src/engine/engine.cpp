/*
 * Sets up the engine's systems, runs them in a fixed order each tick and takes them down again. A
 * tick goes from posted actions and input through the owed steps to the frame's phases and
 * drawing, and ends with the queued destruction and the scene loads. The clock's delta is the
 * unscaled step length during RunSteps and the scaled one for the frame after it.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/physics_world.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "engine/scene/routines.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/ui/input.h"

namespace bv {
namespace {

Engine* gCurrent = nullptr;

void RunLogged(const Action& action) {
    try {
        action();
    } catch (const std::exception& exception) {
        Log::Error("{}", exception.what());
    }
}

}  // namespace

Engine::Engine(std::uint64_t seed) : crashHandler(std::abort) {
    // A constructor that throws gets no destructor call, so refusing a second engine leaves the
    // first one current.
    if (gCurrent) Throw<std::logic_error>("An engine is running already");
    gCurrent = this;
    SeedRandom(seed);
    Provide<Clock>();
    Provide<Screen>();
    Provide<Resources>();
    Provide<ObjectIndex>();
    Provide<PhysicsWorld>();
    Provide<Audio>();
    Provide<Input>();
    Provide<Scheduler>();
    Provide<Routines>();
    Provide<Scenes>();
}

Engine::~Engine() {
    // Scenes go while the systems still exist, and Current() works until both are gone.
    Use<Scenes>().UnloadAll();
    detail::ReleaseProvided();
    gCurrent = nullptr;
}

Engine& Engine::Current() {
    if (!gCurrent) Throw<std::logic_error>("No engine is running");
    return *gCurrent;
}

void Engine::Tick(const Action& draw) {
    Scheduler& scheduler = Use<Scheduler>();
    Clock& clock = Time();
    ++clock.tick;

    RunLogged([&] { tickBegins(); });
    DeliverPosted();
    scheduler.StartQueued();
    Use<Input>().Dispatch();
    RunSteps();

    clock.delta = kTickSeconds * clock.scale;
    if (!Paused()) clock.seconds += clock.delta;
    scheduler.RunPhase(Phase::Frame);
    Use<Routines>().Resume(Routines::Moment::Frame);
    scheduler.RunPhase(Phase::Animate);
    scheduler.RunPhase(Phase::Layout);
    if (draw) draw();

    Use<Routines>().Resume(Routines::Moment::EndOfFrame);
    scheduler.DestroyQueued();
    RunLogged([] { Use<Scenes>().CompleteLoads(); });
}

void Engine::RunSteps() {
    Time().delta = kTickSeconds;
    // The fraction left over is carried on: at a scale of 0.5 one tick owes 0.5 and makes no step,
    // the next owes 1 and makes one.
    for (_stepsOwed += Time().scale; _stepsOwed >= 1; _stepsOwed -= 1) {
        Use<Scheduler>().RunPhase(Phase::Step);
        if (Use<Scenes>().Active().Running()) Use<PhysicsWorld>().Step();
        Use<Routines>().Resume(Routines::Moment::Step);
    }
}

void Engine::Post(Action action) {
    const std::lock_guard lock(_postMutex);
    _posted.push_back(std::move(action));
}

void Engine::DeliverPosted() {
    std::vector<Action> posted;
    {
        const std::lock_guard lock(_postMutex);
        posted.swap(_posted);
    }
    // Run without the lock, so that an action may itself call Post; what it adds waits for the
    // next tick.
    for (const Action& action : posted) RunLogged(action);
}

void Engine::Pause() {
    if (_pauses++ == 0) ApplyPause(true);
}

void Engine::Resume() {
    // A surplus Resume is ignored, so it cannot cancel a later Pause.
    if (_pauses == 0) return;
    if (--_pauses == 0) ApplyPause(false);
}

// The count has changed before this runs, so a listener that asks Paused() gets the new state.
void Engine::ApplyPause(bool paused) {
    if (paused) Use<Input>().LiftFinger();
    Use<Scenes>().SetPaused(paused);
    Use<Audio>().SetPaused(paused);
    Use<Scheduler>().AnnouncePause(paused);
    pauseChanged(paused);
}

}  // namespace bv
