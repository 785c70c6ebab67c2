/*
 * Turns the touches noted during a step into enter, stay and exit calls on components. Notes
 * gather in one record for each two colliders; Deliver then compares them with what was known
 * before, and clears the marks for the next step. It has to run once after all of a step's notes,
 * or touches that last would count as ended.
 */
#include "engine/physics/contacts.h"

#include "engine/physics/rigid_body.h"

namespace bv {

Contacts::Pair& Contacts::Note(Collider& a, Collider& b) {
    // The lower id goes first, so that (7, 3) and (3, 7) share one record.
    if (a._presence.value.id > b._presence.value.id) return Note(b, a);
    Pair& pair = _pairs[{a._presence.value.id, b._presence.value.id}];
    if (!pair.a) pair = {a, b};
    // Back to 0 at a step's first note, so that the first point from a sub-step numbered above 0
    // clears the points of the step before.
    if (!std::exchange(pair.noted, true)) pair.subStep = 0;
    return pair;
}

void Contacts::NotePoint(Collider& a, Collider& b, const Vec3& point, int subStep) {
    Pair& pair = Note(a, b);
    if (std::exchange(pair.subStep, subStep) != subStep) pair.points.clear();
    pair.points.push_back(point);
}

void Contacts::Deliver() {
    for (auto at = _pairs.begin(); at != _pairs.end();) {
        auto& [ids, pair] = *at;
        const auto tellBoth = [&, &ids = ids, &pair = pair](Stage stage) {
            // Ids change when a collider is disabled or enabled again, and then neither side is
            // told, not even of the exit. This is checked anew for each stage, since an enter
            // handler may disable one.
            if (!pair.a || !pair.b || ids != std::pair(pair.a->_presence.value.id, pair.b->_presence.value.id))
                return;
            Collider &a = *pair.a, &b = *pair.b;
            Tell(a, b, pair, stage);
            Tell(b, a, pair, stage);
        };
        if (!std::exchange(pair.noted, false)) {
            tellBoth(Stage::Exit);
            at = _pairs.erase(at);
            continue;
        }
        if (!std::exchange(pair.entered, true)) tellBoth(Stage::Enter);
        tellBoth(Stage::Stay);
        ++at;
    }
}

void Contacts::Tell(Collider& own, Collider& other, const Pair& pair, Stage stage) {
    const Ref<RigidBody> body = own._presence.value.body;
    // Null when the body is on the collider's own object, whose components would otherwise be told
    // twice.
    Object* const carrier = body && &body->Owner() != &own.Owner() ? &body->Owner() : nullptr;
    for (Object* object : {&own.Owner(), carrier}) {
        // Size and activity are read again each time round, because a handler may change them.
        for (std::size_t i = 0; object && object->ActiveInHierarchy() && i < object->Components().size(); ++i) {
            Guarded(*object, [&] { Tell(*object->Components()[i], {own, other, pair.points}, stage); });
        }
    }
}

void Contacts::Tell(Component& component, const Collision& contact, Stage stage) {
    // Overlaps are noted without points, so having none marks a trigger. Old points stay until the
    // exit, which is thus told as the same kind.
    const bool trigger = contact.points.empty();
    switch (stage) {
        case Stage::Enter:
            return trigger ? component.OnTriggerEnter(contact.other) : component.OnCollisionEnter(contact);
        case Stage::Stay:
            return trigger ? component.OnTriggerStay(contact.other) : component.OnCollisionStay(contact);
        case Stage::Exit:
            return trigger ? component.OnTriggerExit(contact.other) : component.OnCollisionExit(contact);
    }
}

}  // namespace bv
