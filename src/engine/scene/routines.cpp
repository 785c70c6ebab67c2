/*
 * Runs coroutines as tasks bound to an object and, optionally, to an owning component. Start runs
 * a routine to its first wait, which records itself and the innermost suspended coroutine in the
 * Task. Resume then goes over the tasks at a given moment and advances those whose wait is over.
 * Ended tasks are dropped after the pass.
 */
#include "engine/scene/routines.h"

#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace bv {
namespace {

constexpr double kTimeTolerance = 1e-4;  // so that 0.05 s is three frames, not four

std::uint64_t gPass = 0;  // counts the passes over the tasks; a wait never ends in the pass that began it

}  // namespace

struct Task {
    Routine routine;
    Ref<Object> object;
    Ref<Component> owner;
    bool owned;
    std::uint32_t ownerEpoch;
    bool stopped = false;

    std::coroutine_handle<> resumeAt;
    Wait* wait = nullptr;  // lives in the suspended coroutine
    std::int64_t waitTick = 0;
    std::uint64_t waitPass = 0;

    // The flag tells a routine that never had an owner from one whose owner is gone, as the
    // reference is null in both cases. Changing the owner's epoch ends all the routines it started
    // before.
    bool Running() const { return !stopped && object && (!owned || (owner && owner->_routineEpoch == ownerEpoch)); }
};

std::coroutine_handle<> Routine::await_suspend(Coroutine caller) const {
    _coroutine.promise().task = caller.promise().task;
    _coroutine.promise().caller = caller;
    // Returning the handle starts the inner routine at once. Its final suspend hands control back
    // to the caller in the same way, so the Task always resumes the innermost one.
    return _coroutine;
}

void Routine::await_resume() const {
    if (_coroutine.promise().exception) std::rethrow_exception(_coroutine.promise().exception);
}

void Wait::await_suspend(Routine::Coroutine waiting) {
    Task& task = *waiting.promise().task;
    task.resumeAt = waiting;
    task.wait = this;
    task.waitTick = Time().tick;
    task.waitPass = gPass;
}

bool RoutineHandle::Running() const {
    const auto task = _task.lock();
    return task && task->Running();
}

void RoutineHandle::Stop() const {
    if (const auto task = _task.lock()) task->stopped = true;
}

RoutineHandle Routines::Start(Routine routine, Object& object, Component* owner) {
    const auto task = std::make_shared<Task>(std::move(routine), object, owner, owner != nullptr,
                                             owner ? owner->_routineEpoch : 0);
    task->routine._coroutine.promise().task = task.get();
    task->resumeAt = task->routine._coroutine;
    _tasks.push_back(task);
    // The local shared pointer keeps the task alive, even if the routine starts others and the
    // list reallocates.
    Guarded(object, [&] { Advance(*task); });
    return RoutineHandle(task);
}

void Routines::Resume(Moment moment) {
    ++gPass;
    // Goes by index because a resumed routine may start others and grow the list. Those newcomers
    // are skipped, since their wait began in this pass.
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        Task& task = *_tasks[i];
        if (!task.Running() || task.waitPass == gPass || !task.object->InScene().Running()) continue;
        const bool survived = Guarded(*task.object, [&] {
            if (IsDue(task, moment)) Advance(task);
        });
        // Advance stops a finished routine itself. This also covers a failure before that, such as
        // a condition that throws while it is tested.
        if (!survived) task.stopped = true;
    }
    std::erase_if(_tasks, [](const auto& task) { return !task->Running(); });
}

bool Routines::IsDue(Task& task, Moment moment) {
    Wait& wait = *task.wait;
    if (wait.kind == Wait::Kind::Step) return moment == Moment::Step;
    if (wait.kind == Wait::Kind::EndOfFrame) return moment == Moment::EndOfFrame;
    if (moment != Moment::Frame || task.waitTick == Time().tick) return false;

    if (wait.kind == Wait::Kind::Seconds && Time().delta == 0) return false;
    wait.secondsLeft -= wait.kind == Wait::Kind::Seconds ? Time().delta : kTickSeconds;
    // A frame wait starts at 0 seconds, so the first subtraction ends it. After its last frame a
    // timed wait may have a tiny positive remainder from rounding, which the tolerance absorbs.
    return wait.secondsLeft < kTimeTolerance && wait.Holds();
}

void Routines::Advance(Task& task) {
    task.resumeAt.resume();
    if (!task.routine._coroutine.done()) return;
    // Set before await_resume, which rethrows whatever exception ended the routine.
    task.stopped = true;
    task.routine.await_resume();
}

}  // namespace bv
