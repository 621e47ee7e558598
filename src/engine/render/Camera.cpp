/*
 * Keeps the list of enabled cameras and converts between world, viewport and screen. PixelSize,
 * taken from the texture or the display, gives the aspect, on which the slope, the projection and
 * the point conversions build. These are worked out anew at each call, so a resize or a changed
 * field takes effect at once.
 */
#include "engine/render/Camera.h"

#include "engine/render/Display.h"
#include "engine/render/EnabledList.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Viewpoint.h"

REFLECT(Camera, FIELDS(fieldOfView, narrowestAspect, nearClip, farClip, orthographic, orthographicSize, depth, clear,
                       backgroundColor, cullingMask, detail, shadows, textureSize))

Camera::Camera() = default;
// Defined here, where RenderTarget is complete, as the unique_ptr to it needs.
Camera::~Camera() = default;

Ref<Camera> Camera::Main()
{
    Camera* lowest = nullptr;
    // Among equal depths the camera enabled first wins, as the comparison is strict.
    for (Camera* camera : All())
        if (!camera->DrawsToTexture() && (!lowest || camera->depth < lowest->depth))
            lowest = camera;
    return lowest;
}

const std::vector<Camera*>& Camera::All()
{
    return EnabledList<Camera>();
}

void Camera::OnEnable()
{
    EnabledList<Camera>().push_back(this);
}

void Camera::OnDisable()
{
    std::erase(EnabledList<Camera>(), this);
}

const Texture* Camera::TargetTexture() const
{
    return target ? &target->GetTexture() : nullptr;
}

Vec2 Camera::PixelSize() const
{
    return DrawsToTexture() ? textureSize : Display::Size();
}

Mat4 Camera::View() const
{
    return Viewpoint::Matrix(Position(), GetObject()->Rotation());
}

float Camera::ViewSlope() const
{
    // At 60 degrees the slope is 0.577. With a narrowestAspect of 1.6 on an aspect of 0.8 it
    // doubles to 1.155, which keeps the width. The clamp keeps the tangent positive and finite.
    return std::tan(Math::Clamp(fieldOfView, 1, 179) * Math::DegToRad / 2) * std::max(narrowestAspect / Aspect(), 1.0f);
}

Mat4 Camera::Projection() const
{
    if (!orthographic)
        return glm::perspectiveLH_NO(2 * std::atan(ViewSlope()), Aspect(), nearClip, farClip);
    const Vec2 half{orthographicSize * Aspect(), orthographicSize};
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const
{
    const Vec4 seen = View() * Vec4{point, 1};
    const Vec4 clip = Projection() * seen;
    // In perspective, w is 0 for a point level with the lens, which has no place on the screen; it
    // gets 0, 0.
    return {clip.w == 0 ? Vec2{} : Vec2(clip) / clip.w * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const
{
    return WorldToViewportPoint(point) * Vec3{PixelSize(), 1};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const
{
    const Mat4 projection = Projection();
    // Undoes the projection's scale. In perspective the offset then grows with the distance
    // point.z; orthographic, it is already in world units.
    const Vec2 offCenter = (Vec2(point) / PixelSize() * 2.0f - 1.0f) / Vec2{projection[0].x, projection[1].y};
    return Position() + GetObject()->TransformDirection({offCenter * (orthographic ? 1 : point.z), point.z});
}

bool Camera::Sees(const Bounds& bounds, int layer) const
{
    return Viewpoint::Of(*this).Sees(bounds, layer);
}
