#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace bv {

class Component;
class Object;

/// Keeps the started routines and resumes them, in the order they were started.
class Routines {
public:
    enum class Moment { Step, Frame, EndOfFrame };

    /// Runs the routine up to its first wait. With an owner it ends when that stops its routines; without, only
    /// when the object is destroyed.
    RoutineHandle Start(Routine routine, Object& object, Component* owner);
    void Resume(Moment moment);

private:
    static bool IsDue(Task& task, Moment moment);
    static void Advance(Task& task);

    std::vector<std::shared_ptr<Task>> _tasks;
};

}  // namespace bv
