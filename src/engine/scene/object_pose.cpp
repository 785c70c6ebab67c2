/*
 * Stores an object's local pose and derives the world pose from it on demand. A setter that
 * changes a local value marks the subtree stale, and the next WorldMatrix call recomputes it,
 * ancestors first. Setters taking world values convert them to the parent's space and use the
 * local setters.
 */
#include "engine/scene/object.h"

namespace bv {

void Object::MarkMoved() {
    // Reading a child's matrix also refreshes its parents, so below a stale object everything is
    // stale already and the walk can stop.
    if (std::exchange(_worldStale, true)) return;
    for (const auto& component : _components) component->OnMoved();
    for (const auto& child : _children) child->MarkMoved();
}

const Mat4& Object::WorldMatrix() const {
    if (_worldStale) {
        _world = Compose(_localPosition, _localRotation, _localScale);
        _worldRotation = _localRotation;
        if (_parent) {
            _world = _parent->WorldMatrix() * _world;
            // The parent's cached rotation is current only because WorldMatrix was called on it
            // just before.
            _worldRotation = _parent->_worldRotation * _localRotation;
        }
        _worldStale = false;
    }
    return _world;
}

Object& Object::SetLocalPosition(const Vec3& position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
    return *this;
}

Object& Object::SetLocalRotation(const Quat& rotation) {
    const Quat unit = glm::normalize(rotation);
    if (std::exchange(_localRotation, unit) != unit) MarkMoved();
    return *this;
}

Object& Object::SetLocalScale(const Vec3& scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
    return *this;
}

Object& Object::SetPosition(const Vec3& position) {
    return SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Quat Object::Rotation() const {
    WorldMatrix();
    return _worldRotation;
}

Object& Object::SetRotation(const Quat& rotation) {
    const Quat unit = glm::normalize(rotation);
    return SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * unit : unit);
}

Vec3 Object::WorldScale() const {
    const Mat4& world = WorldMatrix();
    return {glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))};
}

// Undoes the poses from the root down: unrotated, with position 10 and scale 2, 14 becomes (14 -
// 10) / 2 = 2. An axis scaled to almost nothing gives 0 instead of a division by zero.
Vec3 Object::ToLocal(const Vec3& worldPoint) const {
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    Vec3 local = glm::conjugate(_localRotation) * (inParent - _localPosition);
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] = std::abs(_localScale[axis]) > 1e-8f ? local[axis] / _localScale[axis] : 0;
    }
    return local;
}

}  // namespace bv
