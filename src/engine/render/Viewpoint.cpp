#include "engine/render/Viewpoint.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"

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
    for (const Vec4& plane : planes)
        if (glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w < 0)
            return false;
    return DepthOf(bounds) < reach;
}

bool Viewpoint::Sees(const Bounds& bounds, int layer) const
{
    const float limit = layerDistances[size_t(layer)];
    return layers.Has(layer) && Sees(bounds) && (limit <= 0 || DistanceTo(bounds) <= limit);
}

float Viewpoint::DistanceTo(const Bounds& bounds) const
{
    return glm::distance(position, glm::clamp(position, bounds.min, bounds.max));
}

float Viewpoint::DepthOf(const Bounds& bounds) const
{
    return glm::dot(forward, bounds.Center() - position) - glm::dot(glm::abs(forward), bounds.Size() * 0.5f);
}

float Viewpoint::NearFade(Vec3 center, float radius) const
{
    return Math::InverseLerp(radius, radius * 2.5f, glm::dot(center - position, forward));
}
