#pragma once

// Bullet and the conversions to and from it, for this folder's source files only. Bullet does not care about
// handedness, so coordinates pass through as they are.

#include <btBulletDynamicsCommon.h>

#include "platform/base/math.h"

namespace ostrela {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace ostrela
