/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, by value.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/math.h"

// Private to the physics folder.
namespace bv {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Vec3& position, const Quat& q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w).normalized(), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
    // The real part goes first here, but last in the btQuaternion constructor above.
    return glm::dquat(q.w(), q.x(), q.y(), q.z());
}

}  // namespace bv
