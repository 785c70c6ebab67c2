#include "engine/physics/actor.h"

namespace bv {
namespace {

constexpr float kThinnest = 0.01f;

std::unique_ptr<btCollisionShape> MakeShape(const Convex& shape) {
    if (shape.radius == 0) return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.extent, kThinnest)));
    if (shape.extent.y < kThinnest) return std::make_unique<btSphereShape>(shape.radius);
    return std::make_unique<btCapsuleShape>(shape.radius, shape.extent.y * 2);
}

float Weight(const Convex& shape) {
    return std::max(shape.Volume(), 1e-6f);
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
        total += Weight(solid.shape);
        centre += (solid.shape.centre - centre) * (Weight(solid.shape) / total);
        _shapes.emplace_back(MakeShape(solid.shape))->setUserIndex(solid.collider->Owner().Layer());
    }

    // A lone solid is used as it is, which is much cheaper than a compound.
    const bool lone = solids.size() == 1;
    massFrame = ToBullet(centre, lone ? solids[0].shape.rotation : Quat());
    auto compound = std::make_unique<btCompoundShape>(false);
    for (std::size_t i = 0; i < solids.size(); ++i) {
        const Convex& shape = solids[i].shape;
        const Vec3 offset = shape.centre - centre;
        spread += (Spread(shape, lone ? Quat() : shape.rotation) + offset * offset) * (Weight(shape) / total);
        if (!lone) compound->addChildShape(ToBullet(offset, shape.rotation), _shapes[i].get());
    }
    if (!lone) _shapes.push_back(std::move(compound));
    bullet.setCollisionShape(_shapes.back().get());
    unitInertia = solids.empty() ? Vec3(1) : glm::max(Vec3(spread.x + spread.y + spread.z) - spread, 0.02f);
}

Collider* Actor::SolidAt(int childIndex) const {
    return solids.at(solids.size() == 1 ? 0 : childIndex).collider.Pointer();
}

}  // namespace bv
