/*
 * Turns a position, rotation and projection into six planes and tests boxes against them. The
 * tests also honour limits set after construction: reach, extent, layers and, once
 * KeepOnlyCastersInto has run, the area where shadows matter. The box tests err towards seeing, so
 * a box just outside a corner may pass.
 */
#include "engine/render/Viewpoint.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/RenderMath.h"

Viewpoint Viewpoint::Of(const Camera& camera)
{
    Viewpoint view(camera.Position(), camera.GetObject()->Rotation(), camera.Projection());
    view.pixelRows = camera.PixelSize().y;
    view.detail = camera.detail;
    view.layers = camera.cullingMask;
    view.layerDistances = camera.layerCullDistances;
    if (Environment::fog)
        view.reach = Environment::fogEnd;
    return view;
}

Mat4 Viewpoint::Matrix(Vec3 position, Quat rotation)
{
    // The inverse of placing the eye: move by the negated position first, then undo the rotation.
    // The conjugate is the inverse only for a unit quaternion.
    return glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Viewpoint::Viewpoint(Vec3 position, Quat rotation, const Mat4& projection)
    : position(position),
      right(rotation * Axis::Right),
      up(rotation * Axis::Up),
      forward(rotation * Axis::Forward),
      projection(projection),
      viewProjection(projection * Matrix(position, rotation))
{
    // A point is inside while -w <= x, y, z <= w in clip space, so each plane is the last row plus
    // or minus another. The near plane is at index 4 and the far one at 5, which
    // KeepOnlyCastersInto relies on. They are not of unit length, which a test of the sign alone
    // does not need.
    const Mat4 rows = glm::transpose(viewProjection);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Viewpoint::Sees(const Bounds& bounds) const
{
    if (extent &&
        (glm::any(glm::lessThan(bounds.max, extent->min)) || glm::any(glm::lessThan(extent->max, bounds.min))))
        return false;
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    // Tests the corner furthest along the normal. For the plane x >= 0, a box centred at -3 with
    // half size 2 gives -1 and is out; with half size 4 it gives 1 and stays.
    for (const Vec4& plane : planes)
        if (glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w < 0)
            return false;
    return DepthOf(bounds) < reach && (!shaded || CanShade(bounds));
}

void Viewpoint::KeepOnlyCastersInto(const Viewpoint& shown, float depth, Vec3 toLight, float ground, float reach)
{
    // The shader looks up a shadow a little way off each point, and softens it over a texel or two.
    constexpr float Margin = 1.0f;
    Shaded area{shown.planes, Math::Normalized(toLight), ground, reach};
    // The near plane gives way to the ground, since a perspective's sides leave out what is behind the eye anyway, and
    // the far one to where shadows have faded out.
    area.planes[4] = Vec4{Axis::Up, -ground};
    area.planes[5] = Vec4{-shown.forward, glm::dot(shown.forward, shown.position) + depth};
    // Brought to unit length first, so that the margin is a distance in world units.
    for (Vec4& plane : area.planes)
        plane = plane / glm::length(Vec3(plane)) + Vec4{0, 0, 0, Margin};
    shaded = area;
}

/// Whether the box, drawn out away from the light as far as its shadow can fall, reaches into the shaded area.
bool Viewpoint::CanShade(const Bounds& bounds) const
{
    const Shaded& area = *shaded;
    // With the top at 7.5, the ground at -2.5 and toLight.y at 0.5, the shadow runs 10 / 0.5 = 20
    // along the light. Light from the horizon or below has no such end and takes the full reach.
    const float fall = area.toLight.y > 0 ? std::max(bounds.max.y - area.ground, 0.0f) / area.toLight.y : area.reach;
    const float along = std::min(fall, area.reach);
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    for (const Vec4& plane : area.planes) {
        const Vec3 normal(plane);
        // Only a shadow falling towards the inside of the plane helps the box; otherwise the box
        // itself is already its best corner.
        const float drawnOut = std::max(0.0f, -along * glm::dot(normal, area.toLight));
        if (glm::dot(normal, center) + glm::dot(glm::abs(normal), half) + plane.w + drawnOut < 0)
            return false;
    }
    return true;
}

bool Viewpoint::Sees(const Bounds& bounds, int layer) const
{
    // Indexed before the mask is asked, so the layer must be within Layers::Count. A limit of 0 or
    // less means none.
    const float limit = layerDistances[size_t(layer)];
    return layers.Has(layer) && Sees(bounds) && (limit <= 0 || DistanceTo(bounds) <= limit);
}

float Viewpoint::DistanceTo(const Bounds& bounds) const
{
    // Zero when the eye is inside the box.
    return glm::distance(position, glm::clamp(position, bounds.min, bounds.max));
}

float Viewpoint::DepthOf(const Bounds& bounds) const
{
    // The depth of the nearest corner, negative when the box begins behind the eye.
    return glm::dot(forward, bounds.Center() - position) - glm::dot(glm::abs(forward), bounds.Size() * 0.5f);
}

Bounds Viewpoint::Enclosure() const
{
    const Mat4 toWorld = glm::inverse(viewProjection);
    const auto corner = [&](float x, float y, float z) {
        const Vec4 point = toWorld * Vec4{x, y, z, 1};
        return Vec3(point) / point.w;
    };
    std::optional<Bounds> box;
    for (const float x : {-1.0f, 1.0f})
        for (const float y : {-1.0f, 1.0f}) {
            const Vec3 near = corner(x, y, -1);
            Vec3 far = corner(x, y, 1);
            const float nearDepth = glm::dot(forward, near - position);
            const float farDepth = glm::dot(forward, far - position);
            // Shortens the edge to end at the reach: from depth 1 to 1001 with a reach of 101, it
            // keeps 100 / 1000 of its length. An edge that starts beyond the reach shrinks to its
            // near end.
            if (farDepth > reach && farDepth > nearDepth)
                far = glm::mix(near, far, std::max(reach - nearDepth, 0.0f) / (farDepth - nearDepth));
            box = Including(Including(box.value_or(Bounds{near, near}), near), far);
        }
    // Rounding must not cut off what lies on the very edge.
    return Padded(*box, 0.01f * glm::length(box->Size()) + 0.1f);
}

float Viewpoint::NearFade(Vec3 center, float radius) const
{
    // For a radius of 2 the fade runs from 0 at depth 2 to 1 at depth 5, with 0.5 at 3.5.
    return Math::InverseLerp(radius, radius * 2.5f, glm::dot(center - position, forward));
}
