/*
 * Measures an object, works out how far back a camera must stand to see the whole box, and adds
 * that camera and a floor. Clip planes, shadows and fog are then scaled from the distance, so
 * small and large objects are framed alike. The shadow and fog settings are shared ones, and
 * nothing here puts them back.
 */
#include "engine/render/Showcase.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderMath.h"

namespace {

constexpr float FieldOfView = 30;
constexpr float Margin = 1.05f;
constexpr float HalfSizeWithoutMeshes = 3;

/// How far back along its view a camera must stand to see every corner.
float DistanceToFit(const Bounds& bounds, Quat rotation, float aspect)
{
    const float slope = std::tan(FieldOfView / 2 * Math::DegToRad) / Margin;
    float distance = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f;
        const Vec3 seen = glm::conjugate(rotation) * (side * bounds.Size());
        // A corner lies at depth `distance + seen.z` and fits when its offset is at most `slope`
        // times that, solved here for the distance. For a 2-unit cube seen straight on at aspect
        // 1, a near corner needs 1 / 0.255 + 1, about 4.9.
        distance = std::max(distance, std::max(std::abs(seen.x) / aspect, std::abs(seen.y)) / slope - seen.z);
    }
    // A box without size would give 0, and with it a near clip plane at 0.
    return std::max(distance, 0.1f);
}

void AddFloor(const Bounds& bounds, float size)
{
    const Ref<Object> floor = Object::Create("Showcase floor");
    // Slightly lowered, so that a flat underside does not share the floor's plane.
    floor->SetPosition({bounds.Center().x, bounds.min.y - size * 1e-5f, bounds.Center().z});
    floor->SetLocalScale(size);
    const auto renderer = floor->AddComponent<MeshRenderer>();
    renderer->SetPrimitive(Primitive::Plane);
    renderer->SetMaterial(Assets::Load<Material>("Materials/ShowcaseFloor"));
}

} // namespace

Bounds Showcase::BoundsOf(const Object& object)
{
    std::optional<Bounds> bounds;
    for (const Ref<MeshRenderer>& renderer : object.GetComponentsInChildren<MeshRenderer>())
        bounds = bounds ? Including(*bounds, renderer->WorldBounds()) : renderer->WorldBounds();
    const Vec3 at = object.Position();
    return bounds.value_or(Padded({at, at}, HalfSizeWithoutMeshes));
}

Ref<Camera> Showcase::Frame(Object& object, float yaw, float pitch, float zoom)
{
    const Bounds bounds = BoundsOf(object);
    const Quat rotation = Math::Euler(pitch, yaw, 0);
    const auto camera = Object::Create("Showcase camera")->AddComponent<Camera>();
    const float distance = DistanceToFit(bounds, rotation, camera->Aspect()) / zoom;
    camera->GetObject()->SetPose(bounds.Center() - rotation * Axis::Forward * distance, rotation);
    camera->fieldOfView = FieldOfView;
    camera->nearClip = distance / 30;

    // The farthest corner is at most half the diagonal behind the centre, so the fog starts behind
    // the object.
    const float depth = distance + glm::length(bounds.Size());
    Quality::shadowDistance = depth * 1.2f;
    Environment::fogStart = depth;
    Environment::fogEnd = depth * 8;
    camera->farClip = depth * 10;
    AddFloor(bounds, depth * 24);
    return camera;
}
