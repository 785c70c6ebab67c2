#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace bv {

struct Task;

/// A resumable sequence. `Component::Run` starts one; `co_await` runs one inside another.
///
/// A routine outlives the call that made it, so it takes its arguments by value, and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr exception;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine done) noexcept { return done.promise().caller; }
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Coroutine caller) const;
    void await_resume() const;

private:
    friend class Routines;
    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// What a routine is waiting for.
class Wait {
public:
    enum class Kind { Frame, EndOfFrame, Step, Seconds, RealSeconds, Condition };

    explicit Wait(Kind waitKind, double seconds = 0) : kind(waitKind), secondsLeft(seconds) {}
    virtual bool Holds() { return true; }

    bool await_ready() { return kind == Kind::Condition && Holds(); }
    void await_suspend(Routine::Coroutine waiting);
    void await_resume() const {}

    Kind kind;
    double secondsLeft;
};

inline Wait NextFrame() {
    return Wait(Wait::Kind::Frame);
}

inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

/// Resumes after the next physics step.
inline Wait NextStep() {
    return Wait(Wait::Kind::Step);
}

/// Scaled time; at least one frame.
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}

inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

/// Tests the condition at once, then in every frame.
template <class Condition>
class Until final : public Wait {
public:
    // GCC 12 destroys the captures of a lambda in a co_await expression twice.
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference");

    explicit Until(Condition condition) : Wait(Kind::Condition), _condition(condition) {}
    bool Holds() override { return static_cast<bool>(_condition()); }

private:
    Condition _condition;
};

/// Names a started routine. A clone's copy of it is empty.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<Task>& task) : _task(task) {}
    RoutineHandle(const RoutineHandle& other) : _task(detail::gCloning ? std::weak_ptr<Task>() : other._task) {}
    RoutineHandle& operator=(const RoutineHandle&) = default;

    /// False once the routine has ended or been stopped.
    bool Running() const;
    /// Does nothing if it is not running. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<Task> _task;
};

}  // namespace bv
