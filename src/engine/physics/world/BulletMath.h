/*
 * Converts vectors, axes and rotations between the engine's types and Bullet's.
 */
#pragma once

#include "engine/base/Math.h"

#include <LinearMath/btTransform.h>

inline btVector3 ToBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vec3 origin, const glm::mat3& axes)
{
    /* The constructor takes rows, while glm's matrices are indexed by column, hence the transpose. */
    return btTransform{btMatrix3x3{ToBullet(axes[0]), ToBullet(axes[1]), ToBullet(axes[2])}.transpose(),
                       ToBullet(origin)};
}

inline Vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q)
{
    /* The scalar part goes first here, though Bullet stores it last. */
    return {q.w(), q.x(), q.y(), q.z()};
}
