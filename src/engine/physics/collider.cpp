/*
 * Holds the settings of colliders and turns them into placed convex shapes. Each kind gives its
 * scaled size through Sized, which InWorld then places in the world and On places on a carrier.
 * Setters store their value and queue the collider with the physics world through Changed, or
 * through Unsettle where more than the shape has to be looked at again.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace bv {

Ref<RigidBody> Collider::Body() const {
    for (Ref<Object> object = Owner(); object; object = object->Parent()) {
        const Ref<RigidBody> body = object->Get<RigidBody>();
        // A disabled body is passed over, so the collider falls to the next active one further up.
        if (body && body->ActiveAndEnabled()) return body;
    }
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    return InWorld().Enclosure();
}

Collider& Collider::SetTrigger(bool trigger) {
    if (std::exchange(_trigger, trigger) != trigger && ActiveAndEnabled()) {
        // Triggers and solids are kept in different trees, so a change of kind has to leave one
        // and enter the other.
        Physics().Remove(*this);
        Physics().Add(*this);
    }
    return *this;
}

Collider& Collider::SetCentre(const Vec3& centre) {
    _centre = centre;
    Changed();
    return *this;
}

Collider& Collider::SetSurface(float friction, float bounciness) {
    _friction = friction;
    _bounciness = bounciness;
    Unsettle();
    return *this;
}

Collider& Collider::SetDensity(float density) {
    _density = density;
    // Density does not show in the shape, so clearing the settled flag is what marks the change.
    Unsettle();
    return *this;
}

void Collider::OnEnable() {
    Physics().Add(*this);
}

void Collider::OnDisable() {
    Physics().Remove(*this);
}

void Collider::Changed() {
    // The id is 0 while the collider is absent; values set then are simply stored until OnEnable
    // adds it.
    if (_presence.value.id != 0) Physics().Queue(*this);
}

void Collider::Unsettle() {
    _presence.value.settled = false;
    Changed();
}

Convex Collider::InWorld() const {
    Convex shape = Sized(Owner().WorldScale());
    shape.rotation = Owner().Rotation();
    shape.centre = Owner().ToWorld(_centre) + shape.rotation * shape.centre;
    return shape;
}

// From the local poses, because world ones are too coarse far along a level to tell whether anything changed.
Convex Collider::On(const Object& carrier) const {
    Vec3 centre = _centre;
    Quat rotation;
    // The carrier must be the owner or one of its ancestors, because nothing else ends the climb.
    for (const Object* link = &Owner(); link != &carrier; link = link->Parent().Pointer()) {
        centre = link->LocalPosition() + link->LocalRotation() * (link->LocalScale() * centre);
        rotation = link->LocalRotation() * rotation;
    }
    Convex shape = Sized(Owner().WorldScale());
    shape.rotation = rotation;
    // The loop stops short of the carrier, so its scale is applied here. The offset from Sized is
    // already scaled and is only turned.
    shape.centre = centre * carrier.WorldScale() + rotation * shape.centre;
    return shape;
}

BoxCollider& BoxCollider::SetSize(const Vec3& size) {
    _size = size;
    Changed();
    return *this;
}

Convex BoxCollider::Sized(const Vec3& scale) const {
    return {.extent = glm::abs(_size) * scale * 0.5f};
}

SphereCollider& SphereCollider::SetRadius(float radius) {
    _radius = radius;
    Changed();
    return *this;
}

Convex SphereCollider::Sized(const Vec3& scale) const {
    // The largest scale counts, so the sphere stays round: 0.5 under (1, 2, 1) gives 1.
    return {.radius = _radius * std::max({scale.x, scale.y, scale.z})};
}

CapsuleCollider& CapsuleCollider::SetFootClearance(float clearance) {
    _clearance = clearance;
    Changed();
    return *this;
}

Convex CapsuleCollider::Sized(const Vec3& scale) const {
    const float radius = _radius * std::max(scale.x, scale.z);
    // Never less than the radius, so a capsule that is too short becomes a sphere instead of
    // getting a negative extent.
    const float half = std::max((_height * scale.y - _clearance) * 0.5f, radius);
    // With a height of 2, a clearance of 0.4, a radius of 0.5 and no scaling, half is 0.8 and the
    // lift 0.2: the bottom rises from -1 to -0.6 and the top stays at 1.
    const float lift = _clearance > 0 ? _clearance + half - _height * scale.y * 0.5f : 0;
    return {.centre = {0, lift, 0}, .extent = {0, half - radius, 0}, .radius = radius};
}

}  // namespace bv
