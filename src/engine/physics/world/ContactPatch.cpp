/*
 * Finds where two solids touch by handing them to Bullet as boxes with rounded margins. Two
 * sharp-edged boxes go to the box detector, which can report several points of a shared face. If
 * either has a radius, the GJK detector takes over and reports a single point. Both feed the same
 * Collector, which keeps the touching points until the patch is full.
 */
#include "engine/physics/world/ContactPatch.h"

#include "engine/physics/world/BulletMath.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace {

/// Bullet's box with its margin outside, where it rounds the edges.
class RoundedBox : public btBoxShape {
public:
    // btBoxShape takes its margin out of the size it is given, so the base gets a dummy size and
    // both fields are then set directly. This also allows a half size of 0.
    RoundedBox(Vec3 halfSize, float radius) : btBoxShape({1, 1, 1})
    {
        m_implicitShapeDimensions = ToBullet(halfSize);
        m_collisionMargin = radius;
    }
};

template <class Function>
struct Collector : btDiscreteCollisionDetectorInterface::Result {
    explicit Collector(Function add) : add(add) {}

    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar gap) override
    {
        add(FromBullet(point), FromBullet(normal), gap);
    }

    Function add;
};

} // namespace

// Measured from the first solid, which keeps the precision far from the origin. The skin is put on that one.
ContactPatch::ContactPatch(const Solid& first, const Solid& second)
{
    Collector collector{[&](Vec3 position, Vec3 normal, float gap) {
        // The first solid is fattened by Skin, so solids just short of touching count as well.
        // Adding Skin gives back the real gap: were it 0.01, a reported -0.004 would mean 0.006
        // apart.
        if (gap <= 0 && count < points.size())
            points[count++] = {first.center + position, normal, gap + Skin};
    }};
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = ToBullet({}, first.axes);
    input.m_transformB = ToBullet(second.center - first.center, second.axes);
    const RoundedBox a{first.halfSize, first.radius + Skin};
    const RoundedBox b{second.halfSize, second.radius};

    if (first.radius == 0 && second.radius == 0) {
        btBoxBoxDetector{&a, &b}.getClosestPoints(input, collector, nullptr);
    } else {
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver penetration;
        btGjkPairDetector{&a, &b, &simplex, &penetration}.getClosestPoints(input, collector, nullptr);
    }
}

Vec3 ContactPatch::Middle() const
{
    Vec3 sum;
    for (const Point& point : Points())
        sum += point.position;
    // The patch must not be empty, as this divides by the count.
    return sum / float(count);
}
