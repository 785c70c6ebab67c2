/*
 * Gives Bullet a rigid body made of an object's convex solids. Reshape works out the centre of
 * mass, Bullet's frame and the inertia for a mass of 1; SetMotion, SpinFrom and Velocity build on
 * these, so new solids or a new pin need Reshape first. With a pin the frame sits there, and
 * centreFromPin leads on to the centre of mass.
 */
#include "engine/physics/actor.h"

namespace bv {
namespace {

constexpr float kThinnest = 0.01f;

std::unique_ptr<btCollisionShape> MakeShape(const Convex& shape) {
    if (shape.radius == 0) return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.extent, kThinnest)));
    if (shape.extent.y < kThinnest) return std::make_unique<btSphereShape>(shape.radius);
    // Bullet's height leaves out the caps: a radius of 0.5 and an extent.y of 0.5 give a height of
    // 1 and a capsule 2 tall.
    return std::make_unique<btCapsuleShape>(shape.radius, shape.extent.y * 2);
}

float Weight(const Actor::Solid& solid) {
    // A flat solid has no volume; the floor keeps Reshape from dividing by a total of zero.
    return std::max(solid.shape.Volume() * solid.density, 1e-6f);
}

/// The mean square of the distance from the centre, along each axis of the frame that it is turned in.
Vec3 Spread(const Convex& shape, const Quat& rotation) {
    const Vec3 own = shape.extent * shape.extent / 3.f + shape.radius * shape.radius / 5;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return axes[0] * axes[0] * own.x + axes[1] * axes[1] * own.y + axes[2] * axes[2] * own.z;
}

}  // namespace

Actor::Actor(Object& carrier, RigidBody* owner) : object(carrier), body(owner), bullet(0, nullptr, nullptr) {
    bullet.setUserPointer(this);
    bullet.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

void Actor::Reshape(std::vector<Solid> newSolids) {
    solids = std::move(newSolids);
    _shapes.clear();
    float total = 0;
    Vec3 centre, spread;
    for (const Solid& solid : solids) {
        total += Weight(solid);
        // A running mean: a weight of 1 at 0 and then 3 at 4 give 0, then 0 + 4 * 3/4 = 3.
        centre += (solid.shape.centre - centre) * (Weight(solid) / total);
        _shapes.emplace_back(MakeShape(solid.shape))->setUserIndex(solid.collider->Owner().Layer());
    }

    // A lone solid is used as it is, which is much cheaper than a compound.
    const bool lone = solids.size() == 1 && !pin;
    centreFromPin = centre - pin.value_or(centre);
    massFrame = ToBullet(centre - centreFromPin, lone ? solids[0].shape.rotation : Quat());
    auto compound = std::make_unique<btCompoundShape>(false);
    for (std::size_t i = 0; i < solids.size(); ++i) {
        const Convex& shape = solids[i].shape;
        const Vec3 offset = shape.centre - centre;
        spread += (Spread(shape, lone ? Quat() : shape.rotation) + offset * offset) * (Weight(solids[i]) / total);
        if (!lone) compound->addChildShape(ToBullet(offset + centreFromPin, shape.rotation), _shapes[i].get());
    }
    if (!lone) _shapes.push_back(std::move(compound));
    // The last shape is the lone solid or else the compound, which merely points to the others, so
    // _shapes has to keep them all.
    bullet.setCollisionShape(_shapes.back().get());
    btVector3 middle;
    btScalar radius = 0;
    _shapes.back()->getBoundingSphere(middle, radius);
    reach = static_cast<float>(middle.length() + radius);
    // The inertia about an axis is the spread along the other two: a unit cube has 1/12 along
    // each, and so 1/6. The floor keeps a thin solid from turning almost without resistance.
    unitInertia = solids.empty() ? Vec3(1) : glm::max(Vec3(spread.x + spread.y + spread.z) - spread, 0.02f);
}

void Actor::SetMotion(float mass, const Vec3& velocity, const Vec3& angularVelocity) {
    constexpr double kUnmovable = 1e12;
    const Quat rotation = FromBullet(bullet.getOrientation()), inverse = glm::conjugate(rotation);
    // By the parallel axis rule an arm of (0, -2, 0) adds 4 about x and z and nothing about y.
    // Without a pin the arm is zero.
    const Vec3 arm = centreFromPin, inertia = unitInertia + glm::dot(arm, arm) - arm * arm;
    // A pin takes nothing from the momentum about itself.
    const Vec3 momentum = unitInertia * (inverse * angularVelocity) + glm::cross(arm, inverse * velocity);
    bullet.setMassProps(pin ? kUnmovable : mass, ToBullet(inertia * mass));
    bullet.updateInertiaTensor();
    bullet.setLinearVelocity(ToBullet(pin ? Vec3() : velocity));
    bullet.setAngularVelocity(ToBullet(rotation * (momentum / inertia)) * bullet.getAngularFactor());
}

Vec3 Actor::SpinFrom(const Vec3& angularImpulse, float mass) const {
    const Quat rotation = FromBullet(bullet.getOrientation());
    return rotation * (glm::conjugate(rotation) * angularImpulse / (unitInertia * mass));
}

Vec3 Actor::Velocity() const {
    return FromBullet(
        bullet.getVelocityInLocalPoint(bullet.getWorldTransform().getBasis() * ToBullet(centreFromPin)));
}

Collider* Actor::SolidAt(int childIndex) const {
    // A lone solid may have no compound round it, so its index is ignored; otherwise at() throws
    // if the index is out of range.
    return solids.at(solids.size() == 1 ? 0 : childIndex).collider.Pointer();
}

}  // namespace bv
