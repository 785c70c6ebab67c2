#pragma once

#include <map>
#include <vector>

#include "engine/physics/collider.h"

namespace bv {

/// Remembers what touches what from step to step, and tells the components.
class Contacts {
public:
    void NoteOverlap(Collider& a, Collider& b) { Note(a, b); }
    /// Only the points of a step's last sub-step with any are kept.
    void NotePoint(Collider& a, Collider& b, const Vec3& point, int subStep);
    /// Enter and stay for what was noted in this step, exit for what no longer was.
    void Deliver();

private:
    enum class Stage { Enter, Stay, Exit };
    struct Pair {
        Ref<Collider> a, b;
        std::vector<Vec3> points;
        int subStep = 0;
        bool noted = false, entered = false;
    };

    Pair& Note(Collider& a, Collider& b);
    static void Tell(Collider& own, Collider& other, const Pair& pair, Stage stage);
    static void Tell(Component& component, const Collision& contact, Stage stage);

    std::map<std::pair<std::uint64_t, std::uint64_t>, Pair> _pairs;  // by the ids of the two
};

}  // namespace bv
